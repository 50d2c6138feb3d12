#include "Beispieldatenbank.h"

#include "Beispieldaten.h"

#include <DM1.h>
#include <DataSet.h>
#include <EngineError.h>
#include <M_Operation.h>
#include <SettingsStore.h>

#include <QDir>
#include <QLocale>

namespace {

using Felder = QList<std::pair<const char *, QString>>;

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

// Writes records through the data module and counts them; stops at the first refusal.
class Schreiber
{
public:
    explicit Schreiber(TDM &dm) : m_dm(dm) {}

    QString fehler;
    Beispielumfang umfang;

    // A main record ("H") or a link record ("L"); its ID_0, empty on failure.
    QString hauptsatz(const Felder &felder, bool verknuepfung = false)
    {
        if (!fehler.isEmpty())
            return {};
        m_dm.setAktuelleSeite(1);
        engine::DataSet &ds = *m_dm.Table1;
        ds.append();
        setzen(ds, felder);
        if (verknuepfung)
            ds.setString(QStringLiteral("Satztyp"), QStringLiteral("L"));
        const QString id = ds.asString(QStringLiteral("ID_0"));
        if (!posten(ds, felder))
            return {};
        if (!verknuepfung)
            ++umfang.adressen;
        return id;
    }

    // A sub-record (pages 3-9) or a note (pages 10, 11) of `besitzer`; `idA` is the record
    // holding the entry's address on pages 3-8.
    void untersatz(const QString &besitzer, int seite, const QString &idA, const Felder &felder,
                   const QDateTime &datum = {})
    {
        if (!fehler.isEmpty() || besitzer.isEmpty())
            return;
        m_dm.setAktuelleSeite(seite);
        if (!m_dm.Table1->locate(QStringLiteral("ID_0"), besitzer)) {
            fehler = QStringLiteral("Adresse ") + besitzer + QStringLiteral(" nicht gefunden.");
            return;
        }
        m_dm.ScrollEnde(); // the detail tables follow at once
        const bool notiz = seite >= 10;
        engine::DataSet &ds = notiz ? *m_dm.TableN : *m_dm.TableU;
        ds.append();
        if (!idA.isEmpty())
            ds.setString(QStringLiteral("ID_A"), idA);
        if (datum.isValid())
            ds.setDateTime(QStringLiteral("Datum"), datum);
        setzen(ds, felder);
        if (posten(ds, felder))
            ++(notiz ? umfang.notizen : umfang.untersaetze);
    }

private:
    static void setzen(engine::DataSet &ds, const Felder &felder)
    {
        for (const auto &[feld, wert] : felder) {
            if (!wert.isEmpty())
                ds.setString(QString::fromLatin1(feld), wert);
        }
    }

    bool posten(engine::DataSet &ds, const Felder &felder)
    {
        if (m_dm.Posten(ds))
            return true;
        fehler = QStringLiteral("Der Datensatz wurde nicht gespeichert: ")
            + (felder.isEmpty() ? QString() : felder.first().second);
        return false;
    }

    TDM &m_dm;
};

QDateTime journalZeit(const char *text)
{
    return QLocale(QLocale::German, QLocale::Germany).toDateTime(t(text), QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Friends and family are greeted privately ("Hallo ..."), everybody else formally.
bool privat(const beispiel::Person &p)
{
    return t(p.gruppe).contains(QLatin1String("Privat"));
}

void alleSchreiben(Schreiber &s)
{
    using namespace beispiel;
    QStringList personId;
    for (const Person &p : personen()) {
        personId << s.hauptsatz({{"Name", t(p.name)}, {"Anrede", t(p.anrede)}, {"Titel", t(p.titel)},
                                 {"VorName", t(p.vorname)}, {"Strasse", t(p.strasse)}, {"PLZ", t(p.plz)},
                                 {"Ort", t(p.ort)}, {"Staat", QStringLiteral("Deutschland")},
                                 {"ISO", QStringLiteral("D")}, {"Telefon", t(p.telefon)},
                                 {"Handy", t(p.handy)}, {"Email", t(p.email)}, {"Jahrestag", t(p.geburtstag)},
                                 {"Beruf", t(p.beruf)}, {"Gruppe", t(p.gruppe)},
                                 {"Beziehung", privat(p) ? QStringLiteral("P") : QString()}});
    }
    QStringList firmaId;
    for (const Firma &f : firmen()) {
        firmaId << s.hauptsatz({{"Name", t(f.name)}, {"Anrede", QStringLiteral("Firma")},
                                {"Namenszusatz", t(f.zusatz)}, {"Strasse", t(f.strasse)}, {"PLZ", t(f.plz)},
                                {"Ort", t(f.ort)}, {"Staat", QStringLiteral("Deutschland")},
                                {"ISO", QStringLiteral("D")}, {"Telefon", t(f.telefon)}, {"Fax", t(f.fax)},
                                {"Email", t(f.email)}, {"Internet", t(f.internet)}, {"Branche", t(f.branche)},
                                {"KundenNr", t(f.kundennr)}, {"Gruppe", t(f.gruppe)}});
    }
    const QStringList alle = personId + firmaId;

    for (const WeitereAdresse &w : weitereAdressen()) {
        const Person &p = personen().at(w.person);
        const QString link = s.hauptsatz({{"Name", t(p.name)}, {"Anrede", t(p.anrede)}, {"VorName", t(p.vorname)},
                                          {"Strasse", t(w.strasse)}, {"PLZ", t(w.plz)}, {"Ort", t(w.ort)},
                                          {"Telefon", t(w.telefon)}, {"Staat", QStringLiteral("Deutschland")}},
                                         true);
        s.untersatz(personId.value(w.person), 3, link, {{"Bezeichnung", t(w.bezeichnung)}, {"Telefon", t(w.telefon)}});
    }
    for (const Arbeit &a : arbeit()) {
        s.untersatz(personId.value(a.person), 4, firmaId.value(a.firma),
                    {{"Abteilung", t(a.abteilung)}, {"Telefon", t(a.telefon)}, {"Email", t(a.email)}});
        s.untersatz(firmaId.value(a.firma), 6, personId.value(a.person),
                    {{"Abteilung", t(a.abteilung)}, {"Telefon", t(a.telefon)}, {"Email", t(a.email)}});
    }
    for (const Familie &f : familien()) {
        s.untersatz(personId.value(f.person), 5, personId.value(f.angehoeriger), {{"Wert", t(f.beziehung)}});
        s.untersatz(personId.value(f.angehoeriger), 5, personId.value(f.person), {{"Wert", t(f.gegenseite)}});
    }
    for (const Organisation &o : organisationen())
        s.untersatz(personId.value(o.person), 7, firmaId.value(o.firma), {{"Wert", t(o.wert)}});
    for (const Finanzen &f : finanzen()) {
        s.untersatz(personId.value(f.person), 8, firmaId.value(f.bank),
                    {{"KontoNr", t(f.kontoNr)}, {"IBAN", t(f.iban)}, {"Wert", QStringLiteral("Girokonto")}});
    }
    const QString herkunft = QStringLiteral(", ") + Computername() + QStringLiteral(", ") + Benutzername();
    for (const Journal &j : journal()) {
        s.untersatz(alle.value(j.adresse), 9, QString(),
                    {{"Bezeichnung", t(j.aktion) + herkunft}, {"Sonstiges", t(j.text)}}, journalZeit(j.datum));
    }
    for (const Notiz &n : notizen()) {
        s.untersatz(alle.value(n.adresse), n.seite, QString(),
                    {{"Bezeichnung", t(n.bezeichnung)}, {"Wert", t(n.wert)}, {"Notizen", t(n.text)}});
    }
}

} // namespace

Beispielumfang BeispielUmfang()
{
    using namespace beispiel;
    return {int(personen().size() + firmen().size()),
            int(weitereAdressen().size() + 2 * arbeit().size() + 2 * familien().size() + organisationen().size()
                + finanzen().size() + journal().size()),
            int(notizen().size())};
}

bool BeispieldatenbankAnlegen(const QString &wurzel, QString *fehler)
{
    auto melden = [fehler](const QString &text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const QString ordner = PfadNormieren(wurzel, true) + QStringLiteral("beispiel/");
    if (QDir(ordner).exists())
        return melden(QStringLiteral("Der Ordner \"") + ordner + QStringLiteral("\" ist schon vorhanden."));

    TDM dm;
    try {
        if (!dm.Neu(PfadNormieren(wurzel, true), QStringLiteral("beispiel")))
            return melden(QStringLiteral("Die Datenbank \"") + ordner + QStringLiteral("\" konnte nicht geöffnet werden."));
        Schreiber schreiber(dm);
        alleSchreiben(schreiber);
        dm.TabellenClose();
        // Writing the examples is no visit: the user starts without a history.
        platform::SettingsStore::deleteKey(Adresshistorie::Schluessel(dm.programmschluessel(), QStringLiteral("beispiel")));
        if (!schreiber.fehler.isEmpty())
            return melden(schreiber.fehler);
    } catch (const engine::EngineError &e) {
        dm.TabellenClose();
        return melden(e.message());
    }
    return true;
}
