// Stands in for the year calendar: hands back the day a week after the one it was given,
// as the calendar's "OK" does, or nothing when given "abbrechen".
#include <M_Ostral_Start.h>

#include <QCoreApplication>
#include <QDate>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QDate tag = QDate::fromString(a.value(1), QStringLiteral("dd.MM.yyyy"));
    if (!tag.isValid())
        return 0;
    UebergabeSchreiben(QString());
    UebergabeSchreiben(tag.addDays(7).toString(QStringLiteral("dd.MM.yyyy")));
    return 0;
}
