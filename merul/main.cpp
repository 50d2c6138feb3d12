// The suite's core without windows, for administrators, scripts and tests.
#include "Befehl.h"
#include "Befehle_Ausgabe.h"
#include "Befehle_Brief.h"
#include "Befehle_DM.h"
#include "Befehle_Druck.h"
#include "Befehle_Paradox.h"
#include "Befehle_Schema.h"
#include "Befehle_Suche.h"
#include "Befehle_Termin.h"

#include <Abort.h>
#include <Clock.h>
#include <EngineError.h>

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>

namespace {

QList<Befehl> befehle()
{
    return {
        BefehlNeu(),
        BefehlStruktur(),
        BefehlSql(),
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
        BefehlDrucken(),
        BefehlZeilen(),
        BefehlAdressat(),
        BefehlExport(),
        BefehlWaehlen(),
    };
}

void hilfeAusgeben(QTextStream &aus)
{
    aus << "Aufruf: merul BEFEHL [ARGUMENTE...]\n\nBefehle:\n";
    for (const Befehl &b : befehle())
        aus << "  " << (b.name + QLatin1Char(' ') + b.aufruf).leftJustified(34) << ' '
            << b.beschreibung << '\n';
    aus << "  " << QStringLiteral("hilfe").leftJustified(34) << ' '
        << "zeigt diese Übersicht\n";
    aus << "\nOption vor dem Befehl:\n  " << QStringLiteral("--heute=TT.MM.JJJJ").leftJustified(34) << ' '
        << "rechnet mit diesem Tag als heute\n";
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
    const std::unique_ptr<QCoreApplication> app = MerulAnwendung(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("merul"));
    QTextStream aus(stdout);
    QTextStream fehler(stderr);

    QStringList argumente = QCoreApplication::arguments().mid(1);
    if (!argumente.isEmpty() && argumente.first().startsWith(QLatin1String("--heute="))) {
        const QDate heute = QDate::fromString(argumente.takeFirst().mid(8), QStringLiteral("dd.MM.yyyy"));
        if (!heute.isValid()) {
            fehler << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!\n";
            return 1;
        }
        platform::setNow(QDateTime(heute, QTime(12, 0)));
    }
    if (argumente.isEmpty() || argumente.first() == QLatin1String("hilfe")) {
        hilfeAusgeben(aus);
        return 0;
    }
    const QString name = argumente.takeFirst();
    for (const Befehl &b : befehle()) {
        if (b.name != name)
            continue;
        if (argumente.size() < b.mindestArgumente) {
            fehler << "Aufruf: merul " << b.name << ' ' << b.aufruf << '\n';
            return 2;
        }
        try {
            return b.ausfuehren(argumente, aus, fehler);
        } catch (const engine::EngineError &e) {
            fehler << e.message() << '\n';
            return 1;
        } catch (const engine::Abort &) {
            // A record rule refused silently; the command did not happen.
            return 1;
        }
    }
    fehler << "Unbekannter Befehl: " << name << '\n';
    hilfeAusgeben(fehler);
    return 2;
}
