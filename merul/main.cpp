// The suite's core without windows, for administrators, scripts and tests.
#include "Ablauf.h"
#include "Befehl.h"
#include "Befehle_Ausgabe.h"
#include "Befehle_Brief.h"
#include "Befehle_DM.h"
#include "Befehle_Druck.h"
#include "Befehle_Paradox.h"
#include "Befehle_Schema.h"
#include "Befehle_Suche.h"
#include "Befehle_Termin.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

char **g_argv = nullptr;

// Printing runs in merul-druck, which links Qt Gui: it takes this process over with the
// same command line.
int druckteil(const QStringList &, QTextStream &, QTextStream &fehler)
{
    const QByteArray programm = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/merul-druck"));
    execv(programm.constData(), g_argv);
    fehler << "Das Druckprogramm " << QFile::decodeName(programm) << " kann nicht gestartet werden.\n";
    return 1;
}

QList<Befehl> befehle()
{
    return {
        BefehlNeu(),
        BefehlStruktur(),
        BefehlSql(),
        BefehlSqlDatei(),
        BefehlPruefen(),
        BefehlAnlegen(),
        BefehlAendern(),
        BefehlLoeschen(),
        BefehlZeigen(),
        BefehlUnter(),
        BefehlSuche(),
        BefehlListe(),
        BefehlFeiertage(),
        BefehlWoche(),
        BefehlTermine(),
        BefehlAltern(),
        BefehlImportParadox(),
        BefehlBrief(),
        BefehlSerienbrief(),
        BefehlMailto(),
        BefehlDrucken(druckteil),
        BefehlZeilen(druckteil),
        BefehlAdressat(),
        BefehlExport(),
        BefehlWaehlen(),
    };
}

} // namespace

namespace {

// Arguments reach the tables as text: bytes that are no UTF-8 would be stored as U+FFFD.
int ungueltigesArgument(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError())
            return i;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int falsch = ungueltigesArgument(argc, argv)) {
        std::fprintf(stderr, "Das Argument %d ist kein gültiger UTF-8-Text und wurde nicht verarbeitet.\n", falsch);
        return 1;
    }
    // Local SQL needs no application object: a script's statement starts quicker without it.
    std::unique_ptr<QCoreApplication> app;
    if (!(argc > 1 && qstrcmp(argv[1], "sql") == 0)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("merul"));
    }
    QTextStream aus(stdout);
    QTextStream fehler(stderr);

    QStringList argumente;
    if (app) {
        argumente = QCoreApplication::arguments().mid(1);
    } else {
        for (int i = 1; i < argc; ++i)
            argumente << QString::fromLocal8Bit(argv[i]);
    }
    g_argv = argv;
    return BefehlAusfuehren(befehle(), argumente, aus, fehler);
}
