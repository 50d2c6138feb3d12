// The synchronisation program TandrelPro.
#include "TForm1.h"

#include "Befehlszeile.h"
#include "FTPAbgleich.h"
#include "ProtokollFragen.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"

#include <DoppelApp.h>
#include <GermanTranslation.h>
#include <GuiServices.h>
#include <M_Operation.h>
#include <QtUserInteraction.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TandrelPro"));
    QApplication::setOrganizationName(QStringLiteral("Velbrin"));
    platform::installGermanTranslation();
    platform::installGuiServices();

    const QStringList argumente = app.arguments().mid(1);
    // One running instance; a second start ends at once without a word.
    if (DoppelApp(argumente))
        return 0;
    OperationStart(QStringLiteral("TandrelPro"), false);
    const Befehlszeile befehl = BefehlszeileLesen(argumente);

    SyncProtokoll protokoll;
    protokoll.setKonsole(befehl.unbeaufsichtigt());
    ProtokollFragen stilleFragen(protokoll);
    platform::QtUserInteraction fragen;
    // A run with switches goes to its end without anybody answering a question.
    platform::setUserInteraction(befehl.unbeaufsichtigt() ? static_cast<platform::UserInteraction *>(&stilleFragen)
                                                          : &fragen);
    int ergebnis = 0;
    {
        Synchronisation sync(protokoll);
        // Lets a test stop the program in the middle of copy back.
        sync.setSchrittPause(qEnvironmentVariableIntValue("TANDRELPRO_SCHRITTPAUSE_MS"));
        FTPAbgleich ftp(sync);
        TForm1 fenster(sync, ftp, befehl);
        fenster.interaktivWerden = [&] {
            protokoll.setKonsole(false);
            platform::setUserInteraction(&fragen);
        };
        fenster.show();
        // The run starts at the first idle moment after the window is shown.
        QTimer::singleShot(0, &fenster, &TForm1::Start);
        app.exec();
        ergebnis = fenster.ergebnis();
    }
    platform::setUserInteraction(nullptr);
    return ergebnis;
}
