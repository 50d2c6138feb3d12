// The address manager MerulPro.
#include "MerulProStart.h"

#include <GermanTranslation.h>
#include <QtUserInteraction.h>
#include <GuiServices.h>
#include <SingleInstance.h>
#include <TFormMR.h>

#include <QApplication>
#include <QTimer>

namespace {

// "--bildschirmfoto=DATEI": after the start the main window is saved as a picture and the
// program ends (for checking the start on a machine without a desktop).
QString bildschirmfotoOption(QStringList &argumente)
{
    const QString praefix = QStringLiteral("--bildschirmfoto=");
    for (int i = 0; i < argumente.size(); ++i) {
        if (argumente.at(i).startsWith(praefix))
            return argumente.takeAt(i).mid(praefix.size());
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MerulPro"));
    QApplication::setOrganizationName(QStringLiteral("Velbrin"));
    platform::installGermanTranslation();
    platform::installGuiServices();

    QStringList argumente = app.arguments().mid(1);
    const QString bildschirmfoto = bildschirmfotoOption(argumente);

    platform::SingleInstance instanz(QStringLiteral("MerulPro"));
    if (!instanz.isPrimary()) {
        instanz.handOver(argumente);
        return 0;
    }

    platform::QtUserInteraction fragen;
    platform::setUserInteraction(&fragen);
    int ergebnis = 0;
    {
        MerulProStart start(&instanz);
        if (!bildschirmfoto.isEmpty()) {
            QObject::connect(&start, &MerulProStart::gestartet, &app, [&start, bildschirmfoto] {
                QTimer::singleShot(800, &start, [&start, bildschirmfoto] {
                    const bool ok = start.hauptfenster()->grab().save(bildschirmfoto);
                    QApplication::exit(ok ? 0 : 1);
                });
            });
        }
        start.starten(argumente);
        ergebnis = app.exec();
    }
    platform::setUserInteraction(nullptr);
    return ergebnis;
}
