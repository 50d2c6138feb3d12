// Stands in for the business-number program: hands back the next customer number for "Ku" and
// the next order number for "Au".
#include <M_Ostral_Start.h>

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    UebergabeSchreiben(QString());
    if (app.arguments().value(1) == QLatin1String("Ku"))
        UebergabeSchreiben(QStringLiteral("K-1001"));
    else if (app.arguments().value(1) == QLatin1String("Au"))
        UebergabeSchreiben(QStringLiteral("A-2027-017"));
    return 0;
}
