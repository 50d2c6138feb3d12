// Stands in for the business-number program: hands back the next customer number for "Ku".
#include <M_Ostral_Start.h>

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    UebergabeSchreiben(QString());
    if (app.arguments().value(1) == QLatin1String("Ku"))
        UebergabeSchreiben(QStringLiteral("K-1001"));
    return 0;
}
