// The update program Migrano: converts a database of the older generation.
//
//   Migrano [ALTE_TABELLE]                 the window; the table is opened at the first idle moment
//   Migrano ALTE_TABELLE [ZIELORDNER] /auto   the same update without questions
// Further switches of callers ("/UPDATE", "/REP") are ignored.
#include "Konsolenantwort.h"
#include "M_Operation.h"
#include "TForm1.h"

#include <GermanTranslation.h>
#include <GuiServices.h>
#include <QtUserInteraction.h>

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

bool istSchalter(const QString &argument)
{
    return argument.startsWith(QLatin1Char('/')) && !argument.mid(1).contains(QLatin1Char('/'));
}

} // namespace

int main(int argc, char *argv[])
{
    // Without questions the update also runs where there is no desktop.
    for (int i = 1; i < argc; ++i) {
        if (qstricmp(argv[i], "/auto") == 0 && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Migrano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Version UPDATE V2012.12"));
    QApplication::setOrganizationName(QStringLiteral("Velbrin"));
    platform::installGermanTranslation();
    platform::installGuiServices();
    OperationStart(QStringLiteral("Migrano"), false);

    QStringList pfade;
    bool automatisch = false;
    for (const QString &argument : app.arguments().mid(1)) {
        if (argument.compare(QLatin1String("/auto"), Qt::CaseInsensitive) == 0)
            automatisch = true;
        else if (!istSchalter(argument))
            pfade.append(argument);
    }

    if (automatisch) {
        if (pfade.isEmpty()) {
            QTextStream(stderr) << "Aufruf: Migrano ALTE_TABELLE [ZIELORDNER] /auto\n";
            return 1;
        }
        Konsolenantwort antwort;
        platform::setUserInteraction(&antwort);
        TForm1 fenster;
        const int ergebnis = fenster.automatischAusfuehren(pfade.value(0), pfade.value(1));
        for (const QString &zeile : fenster.update().protokollZeilen())
            QTextStream(stdout) << zeile << '\n';
        if (ergebnis != 0)
            QTextStream(stderr) << "Fehler: Das Update ist nicht vollständig gelungen.\n";
        platform::setUserInteraction(nullptr);
        return ergebnis;
    }

    platform::QtUserInteraction fragen;
    platform::setUserInteraction(&fragen);
    int ergebnis = 0;
    {
        TForm1 fenster;
        if (!pfade.isEmpty())
            fenster.startArgumentSetzen(pfade.first());
        fenster.show();
        ergebnis = app.exec();
    }
    platform::setUserInteraction(nullptr);
    return ergebnis;
}
