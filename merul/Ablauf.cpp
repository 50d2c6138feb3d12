#include "Ablauf.h"

#include <Abort.h>
#include <Clock.h>
#include <EngineError.h>

#include <QDateTime>

namespace {

void hilfeAusgeben(const QList<Befehl> &befehle, QTextStream &aus)
{
    aus << "Aufruf: merul BEFEHL [ARGUMENTE...]\n\nBefehle:\n";
    for (const Befehl &b : befehle)
        aus << "  " << (b.name + QLatin1Char(' ') + b.aufruf).leftJustified(34) << ' '
            << b.beschreibung << '\n';
    aus << "  " << QStringLiteral("hilfe").leftJustified(34) << ' '
        << "zeigt diese Übersicht\n";
    aus << "\nOption vor dem Befehl:\n  " << QStringLiteral("--heute=TT.MM.JJJJ").leftJustified(34) << ' '
        << "rechnet mit diesem Tag als heute\n";
}

} // namespace

int BefehlAusfuehren(const QList<Befehl> &befehle, QStringList argumente, QTextStream &aus, QTextStream &fehler)
{
    if (!argumente.isEmpty() && argumente.first().startsWith(QLatin1String("--heute="))) {
        const QDate heute = QDate::fromString(argumente.takeFirst().mid(8), QStringLiteral("dd.MM.yyyy"));
        if (!heute.isValid()) {
            fehler << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!\n";
            return 1;
        }
        platform::setNow(QDateTime(heute, QTime(12, 0)));
    }
    if (argumente.isEmpty() || argumente.first() == QLatin1String("hilfe")) {
        hilfeAusgeben(befehle, aus);
        return 0;
    }
    const QString name = argumente.takeFirst();
    for (const Befehl &b : befehle) {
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
    hilfeAusgeben(befehle, fehler);
    return 2;
}
