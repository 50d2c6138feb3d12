#include "Befehle_DM.h"
#include "Sitzung.h"

#include <DM1.h>
#include <DataSet.h>
#include <EngineError.h>
#include <FieldDef.h>
#include <UserInteraction.h>

#include <QFileInfo>

#include <memory>

namespace {

// The identifier and the keys that tie sub-records and links to their records: the data
// module sets them, a command would orphan what hangs on them.
bool istSchluesselfeld(const QString &feld)
{
    for (const char *schluessel : {"ID_0", "ID_1", "ID_A"}) {
        if (feld.compare(QLatin1String(schluessel), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Writes FELD=WERT pairs; false after telling which one is wrong. A text longer than its
// field is refused rather than cut.
bool felderSetzen(TDM &dm, engine::DataSet &ds, const QStringList &paare, QTextStream &fehler)
{
    for (const QString &paar : paare) {
        const int gleich = paar.indexOf(QLatin1Char('='));
        const QString feld = paar.left(gleich).trimmed();
        if (gleich <= 0 || !ds.hasField(feld)) {
            fehler << "Unbekanntes Feld: " << paar << '\n';
            return false;
        }
        if (istSchluesselfeld(feld)) {
            fehler << "Das Feld " << feld << " ist ein Schlüsselfeld, das Programm vergibt es; es kann nicht gesetzt werden.\n";
            return false;
        }
        if (dm.feldGesperrt(ds, feld)) {
            fehler << "Das Feld " << feld << " ist gesperrt.\n";
            return false;
        }
        const QString wert = paar.mid(gleich + 1);
        const engine::FieldDef def = ds.fieldDef(feld);
        if (def.type == engine::FieldType::Text && wert.size() > def.size) {
            fehler << "Der Wert für das Feld " << def.name << " ist " << wert.size() << " Zeichen lang; das Feld fasst "
                   << def.size << " Zeichen.\n";
            return false;
        }
        try {
            ds.setString(feld, wert);
        } catch (const engine::EngineError &e) {
            // Said here: the pending record must be cancelled, never posted when the tables close.
            fehler << e.message() << '\n';
            return false;
        }
    }
    return true;
}

int speichern(TDM &dm, engine::DataSet &ds, QTextStream &aus, QTextStream &fehler)
{
    if (!dm.Posten(ds)) {
        fehler << "Die Änderung wurde nicht gespeichert.\n";
        return 1;
    }
    aus << ds.asString(QStringLiteral("ID_0")) << '\n';
    return 0;
}

int pruefen(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    const bool umwandeln = a.contains(QStringLiteral("--umwandeln"));
    QStringList rest = a;
    rest.removeAll(QStringLiteral("--umwandeln"));
    if (rest.isEmpty()) {
        fehler << "Aufruf: merul pruefen TABELLE [--umwandeln]\n";
        return 2;
    }
    Sitzung s(rest.first(), fehler, umwandeln);
    if (s.dm->RecordTest(s.dm->datenbankOrdner() + s.dm->datenbankDatei())) {
        aus << "Die Tabelle hat die aktuelle Struktur.\n";
        return 0;
    }
    if (s.dm->beendenAngefordert())
        fehler << "Die Tabelle muss umgewandelt werden: merul pruefen TABELLE --umwandeln\n";
    return 1;
}

int anlegen(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    Sitzung s(a.first(), fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    engine::DataSet &ds = *s.dm->Table1;
    ds.append();
    if (!felderSetzen(*s.dm, ds, a.mid(1), fehler)) {
        ds.cancel();
        return 1;
    }
    return speichern(*s.dm, ds, aus, fehler);
}

int aendern(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    Sitzung s(a.first(), fehler, false);
    if (!s.oeffnen(fehler) || !s.aufHauptsatz(a[1], fehler))
        return 1;
    engine::DataSet &ds = *s.dm->Table1;
    ds.edit();
    s.dm->setBenutzerBearbeitet(false); // the command is the user's confirmation
    if (!felderSetzen(*s.dm, ds, a.mid(2), fehler)) {
        ds.cancel();
        return 1;
    }
    return speichern(*s.dm, ds, aus, fehler);
}

int loeschen(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    Sitzung s(a.first(), fehler, false);
    if (!s.oeffnen(fehler) || !s.aufHauptsatz(a[1], fehler))
        return 1;
    if (!s.dm->Loeschen(*s.dm->Table1)) {
        fehler << "Der Datensatz wurde nicht gelöscht.\n";
        return 1;
    }
    aus << "gelöscht: " << a[1] << '\n';
    return 0;
}

int zeigen(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    Sitzung s(a.first(), fehler, false);
    if (!s.oeffnen(fehler) || !s.aufHauptsatz(a[1], fehler))
        return 1;
    const engine::DataSet &ds = *s.dm->Table1;
    for (const QString &feld : ds.fieldNames())
        aus << feld << '=' << ds.asString(feld) << '\n';
    return 0;
}

int unter(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    bool zahl = false;
    const int seite = a[2].toInt(&zahl);
    if (!zahl || seite < 1 || seite > 11) {
        fehler << "SEITE muss eine Zahl von 1 bis 11 sein.\n";
        return 2;
    }
    Sitzung s(a.first(), fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    s.dm->setAktuelleSeite(seite);
    if (!s.aufHauptsatz(a[1], fehler))
        return 1;
    engine::DataSet &ds = seite >= 10 ? *s.dm->TableN : *s.dm->TableU;
    try {
        ds.append();
    } catch (const engine::Abort &) {
        fehler << "Auf Seite " << seite << " ist nur ein Unterdatensatz erlaubt.\n";
        return 1;
    }
    if (!felderSetzen(*s.dm, ds, a.mid(3), fehler)) {
        ds.cancel();
        return 1;
    }
    return speichern(*s.dm, ds, aus, fehler);
}

} // namespace

Befehl BefehlPruefen()
{
    return {QStringLiteral("pruefen"), QStringLiteral("TABELLE [--umwandeln]"),
            QStringLiteral("prüft die Struktur der Haupttabelle und wandelt sie auf Wunsch um"), 1, pruefen};
}

Befehl BefehlAnlegen()
{
    return {QStringLiteral("anlegen"), QStringLiteral("TABELLE FELD=WERT ..."),
            QStringLiteral("legt einen Hauptdatensatz an und gibt seine ID_0 aus"), 1, anlegen};
}

Befehl BefehlAendern()
{
    return {QStringLiteral("aendern"), QStringLiteral("TABELLE ID FELD=WERT ..."),
            QStringLiteral("ändert Felder eines Hauptdatensatzes"), 2, aendern};
}

Befehl BefehlLoeschen()
{
    return {QStringLiteral("loeschen"), QStringLiteral("TABELLE ID"),
            QStringLiteral("löscht einen Hauptdatensatz mit Unterdatensätzen und Notizen"), 2, loeschen};
}

Befehl BefehlZeigen()
{
    return {QStringLiteral("zeigen"), QStringLiteral("TABELLE ID"),
            QStringLiteral("zeigt jedes Feld eines Hauptdatensatzes als FELD=WERT"), 2, zeigen};
}

Befehl BefehlUnter()
{
    return {QStringLiteral("unter"), QStringLiteral("TABELLE ID SEITE FELD=WERT ..."),
            QStringLiteral("legt einen Unterdatensatz (Seite 1-9) oder eine Notiz (10, 11) an"), 3, unter};
}
