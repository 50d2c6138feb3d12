#include "Befehle_Suche.h"
#include "Fehlerausgabe.h"

#include <Abfragen.h>
#include <DM1.h>
#include <DataSet.h>
#include <Listenlauf.h>
#include <UserInteraction.h>

#include <QFileInfo>

#include <memory>

namespace {

// The database of `tabelle` opened as the main window opens it, with its list run.
struct Listensitzung {
    Fehlerausgabe antwort;
    TDM dm;
    Listenlauf lauf{dm};
    bool offen = false;

    Listensitzung(const QString &tabelle, QTextStream &fehler)
        : antwort(fehler)
    {
        platform::setUserInteraction(&antwort);
        const QFileInfo info(tabelle);
        if (!info.isFile()) {
            fehler << "Tabelle nicht gefunden: " << tabelle << '\n';
            return;
        }
        dm.setAktuelleDatenbank(info.absolutePath() + QLatin1Char('/'), info.fileName());
        dm.TableOpen(false);
        offen = dm.AlleOpen();
        if (!offen)
            fehler << "Die Datenbank konnte nicht geöffnet werden.\n";
        else
            lauf.FilterEIN(0); // the window's start: main records of every type
        lauf.setSuchindexAufbauen(false); // a search does not write the database
    }
    ~Listensitzung()
    {
        dm.TabellenClose();
        platform::setUserInteraction(nullptr);
    }

    // ID_0 <TAB> Suchfeld of every row the window would show, in list order.
    int ausgeben(QTextStream &aus) const
    {
        const engine::DataSet &liste = *dm.Table_Liste;
        const engine::FieldDefs defs = liste.fieldDefs();
        const int id = engine::indexOfField(defs, QStringLiteral("ID_0"));
        const int such = engine::indexOfField(defs, QStringLiteral("Suchfeld"));
        for (int z = 0; z < liste.recordCount(); ++z)
            aus << liste.stringAt(z, id) << '\t' << (such >= 0 ? liste.stringAt(z, such) : QString()) << '\n';
        return 0;
    }
};

int suche(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    QStringList rest = a;
    const bool anfang = rest.removeAll(QStringLiteral("--anfang")) > 0;
    if (rest.size() != 2) {
        fehler << "Aufruf: merul suche TABELLE TEXT [--anfang]\n";
        return 1;
    }
    const QString text = rest.at(1).trimmed();
    if (text.isEmpty()) {
        fehler << "Bitte einen Suchtext angeben.\n";
        return 1;
    }
    Listensitzung s(rest.first(), fehler);
    if (!s.offen)
        return 1;
    if (!s.lauf.Schnellsuche(text, anfang))
        return 1;
    return s.ausgeben(aus);
}

int liste(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    if (a.size() != 2) {
        fehler << "Aufruf: merul liste TABELLE NAME\n";
        return 1;
    }
    Listensitzung s(a.first(), fehler);
    if (!s.offen)
        return 1;
    const QString name = a.at(1).trimmed();
    if (!s.lauf.NachName(name)) {
        fehler << "Keine Schnellauswahl und keine gespeicherte Liste mit dem Namen \"" << name << "\".\n";
        return 1;
    }
    return s.ausgeben(aus);
}

} // namespace

Befehl BefehlSuche()
{
    return {QStringLiteral("suche"), QStringLiteral("TABELLE TEXT [--anfang]"),
            QStringLiteral("Schnellsuche im Suchfeld; gibt ID_0 und Suchfeld je Treffer aus"), 0, suche};
}

Befehl BefehlListe()
{
    return {QStringLiteral("liste"), QStringLiteral("TABELLE NAME"),
            QStringLiteral("Schnellauswahl oder gespeicherte Liste; gibt ID_0 und Suchfeld je Zeile aus"), 0, liste};
}
