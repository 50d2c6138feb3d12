// The address manager MerulPro.
#include "MerulProStart.h"

#include <GermanTranslation.h>
#include <QtUserInteraction.h>
#include <GuiServices.h>
#include <SingleInstance.h>
#include <TFormMR.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

// "--bildschirmfoto=DATEI": after the start the screen (or, without one, the main window) is
// saved as a picture and the program ends (for checking the start on a machine without a
// desktop). It never ends without its picture unless it says why on standard error.
QString bildschirmfotoOption(QStringList &argumente)
{
    const QString praefix = QStringLiteral("--bildschirmfoto=");
    for (int i = 0; i < argumente.size(); ++i) {
        if (argumente.at(i).startsWith(praefix))
            return argumente.takeAt(i).mid(praefix.size());
    }
    return {};
}

void ausgeben(std::FILE *kanal, const QString &text)
{
    QTextStream(kanal) << text << Qt::endl;
}

bool bildschirmfotoSpeichern(MerulProStart &start, const QString &datei)
{
    QPixmap bild;
    if (QScreen *schirm = QGuiApplication::primaryScreen())
        bild = schirm->grabWindow(0); // with the dialogs that may be open
    if (bild.isNull() && start.hauptfenster())
        bild = start.hauptfenster()->grab();
    return !bild.isNull() && bild.save(datei);
}

// The picture is taken once the start is done, or after a minute at the latest (a question
// may still be waiting for an answer then: it is on the picture).
void bildschirmfotoVorbereiten(MerulProStart &start, const QString &datei)
{
    auto aufnehmen = [&start, datei] {
        if (bildschirmfotoSpeichern(start, datei)) {
            QApplication::exit(0);
            return;
        }
        ausgeben(stderr, QStringLiteral("Das Bildschirmfoto \"") + datei
                             + QStringLiteral("\" konnte nicht gespeichert werden."));
        QApplication::exit(1);
    };
    QObject::connect(&start, &MerulProStart::gestartet, &start,
                     [&start, aufnehmen] { QTimer::singleShot(800, &start, aufnehmen); });
    QTimer::singleShot(60000, &start, aufnehmen);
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
        if (!bildschirmfoto.isEmpty()) {
            ausgeben(stderr, QStringLiteral("MerulPro läuft bereits mit diesen Einstellungen; das Bildschirmfoto \"")
                                 + bildschirmfoto + QStringLiteral("\" wird nicht aufgenommen."));
            return 1;
        }
        if (!instanz.handOver(argumente)) {
            ausgeben(stderr, QStringLiteral("MerulPro läuft bereits, hat die Befehlszeile aber nicht angenommen."));
            return 1;
        }
        ausgeben(stdout, argumente.isEmpty()
                             ? QStringLiteral("MerulPro läuft bereits und wurde nach vorne geholt.")
                             : QStringLiteral("MerulPro läuft bereits; die Befehlszeile wurde dem laufenden "
                                              "Programm übergeben."));
        return 0;
    }

    platform::QtUserInteraction fragen;
    platform::setUserInteraction(&fragen);
    int ergebnis = 0;
    {
        MerulProStart start(&instanz);
        if (!bildschirmfoto.isEmpty())
            bildschirmfotoVorbereiten(start, bildschirmfoto);
        start.starten(argumente);
        ergebnis = app.exec();
    }
    platform::setUserInteraction(nullptr);
    return ergebnis;
}
