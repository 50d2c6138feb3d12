// merul-druck: the printing commands of merul (drucken, zeilen), which merul hands over to
// this program so that it need not load Qt Gui itself. Started by merul with the same
// command line.
#include "Ablauf.h"
#include "Befehle_Druck.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Printing to a file needs fonts and a painter, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("merul"));
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    return BefehlAusfuehren({BefehlDrucken(Drucken), BefehlZeilen(Zeilen)}, QCoreApplication::arguments().mid(1), aus,
                            fehler);
}
