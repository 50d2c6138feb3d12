// The parts of an old record that become records of their own: contacts, workplace, bank,
// family members and notes; and the stored lists.

#include "Versionsupdate.h"
#include "Versionsupdate_p.h"

#include "Clock.h"
#include "Identifikation.h"
#include "M_Briefe.h"
#include "M_Operation.h"
#include "M_SatzRegeln.h"
#include "M_Tabelle.h"
#include "Schema.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using Felder = QList<QPair<QString, QString>>;

namespace {

const QDateTime kOhneDatum(QDate(1900, 1, 1), QTime(0, 0));

QString eintragSuchen(const QString &ordner, const QString &name, QDir::Filters art)
{
    if (ordner.isEmpty())
        return {};
    const QDir dir(ordner);
    for (const QString &eintrag : dir.entryList(art | QDir::NoDotAndDotDot)) {
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(eintrag);
    }
    return {};
}

} // namespace

// --- helpers ----------------------------------------------------------------------------

QString DatenOrdner(const QString &alteTabelle)
{
    const QFileInfo info(alteTabelle);
    const QString ordner = eintragSuchen(info.absolutePath(), info.completeBaseName() + QStringLiteral("_Daten"), QDir::Dirs);
    return ordner.isEmpty() ? QString() : ordner + QLatin1Char('/');
}

QString Unterordner(const QString &ordner, const QString &name)
{
    const QString pfad = eintragSuchen(ordner, name, QDir::Dirs);
    return pfad.isEmpty() ? QString() : pfad + QLatin1Char('/');
}

QString DateiImOrdner(const QString &ordner, const QString &name)
{
    return eintragSuchen(ordner, name, QDir::Files);
}

QString Begleitdatei(const QString &tabelle, const QString &endung)
{
    const QFileInfo info(tabelle);
    return eintragSuchen(info.absolutePath(), info.completeBaseName() + endung, QDir::Files);
}

QStringList DateienMitEndung(const QString &ordner, const QString &endung)
{
    QStringList namen;
    for (const QString &eintrag : QDir(ordner).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (eintrag.endsWith(endung, Qt::CaseInsensitive))
            namen.append(eintrag);
    }
    return namen;
}

QString AlteId(const paradox::Satz &alt)
{
    return (alt.hat(QStringLiteral("ID")) ? alt.text(QStringLiteral("ID")) : alt.text(QStringLiteral("ID_0"))).trimmed();
}

Satzwerte Werte(const engine::DataSet &ds)
{
    const engine::DataSet *satz = &ds;
    return Satzwerte([satz](const QString &feld) -> std::optional<QString> {
        if (!satz->hasField(feld))
            return std::nullopt;
        return satz->asString(feld);
    });
}

void Versionsupdate::Lauf::teilregelnAnbinden()
{
    for (engine::DataSet *ds : {&unter, &notizen}) {
        ds->beforePost = [](engine::DataSet &s) {
            if (s.asString(QStringLiteral("ID_0")).trimmed().isEmpty())
                s.setString(QStringLiteral("ID_0"), NeueIdentifikation());
            if (s.isModified())
                s.setDateTime(QStringLiteral("Geaendert"), platform::now());
        };
    }
}

void Versionsupdate::Lauf::schliessen()
{
    for (engine::DataSet *ds : {&neu, &unter, &notizen, &besitzerLesen}) {
        try {
            if (ds->isEditing())
                ds->cancel();
            ds->close();
        } catch (const engine::EngineError &) {
        }
    }
    alt.schliessen();
}

// --- records of their own ---------------------------------------------------------------

void Versionsupdate::UnterdatensatzAnlegen(Lauf &lauf, const QString &besitzer, const QString &ziel,
                                           const QString &seite, const QString &bezeichnung, const Felder &felder)
{
    engine::DataSet &u = lauf.unter;
    u.append();
    const QDateTime jetzt = platform::now();
    u.setString(QStringLiteral("ID_0"), NeueIdentifikation());
    u.setString(QStringLiteral("ID_1"), besitzer);
    u.setString(QStringLiteral("ID_A"), ziel);
    u.setDateTime(QStringLiteral("Datum"), kOhneDatum);
    u.setString(QStringLiteral("Bezeichnung"), bezeichnung.trimmed());
    u.setString(QStringLiteral("ID_U"), seite);
    u.setDateTime(QStringLiteral("Erstellt"), jetzt);
    u.setDateTime(QStringLiteral("Geaendert"), jetzt);
    u.setBoolean(QStringLiteral("ID_SKey"), false);
    for (const auto &[feld, wert] : felder)
        u.setString(feld, wert);
    u.post();
    m_beobachter->satzNummer(QStringLiteral("Satz-Nr. ") + QString::number(u.recordCount()));
}

QString Versionsupdate::neuerVerknuepfterSatz(Lauf &lauf, const Felder &felder, const QString &gruppe,
                                              const QString &beschreibung)
{
    engine::DataSet &neu = lauf.neu;
    neu.append();
    neu.setBoolean(QStringLiteral("MR_TA"), false);
    for (const auto &[feld, wert] : felder)
        neu.setString(feld, wert);
    neu.setString(QStringLiteral("Satztyp"), QStringLiteral("L"));
    neu.setString(QStringLiteral("VIP"), QStringLiteral("0"));
    neu.setDateTime(QStringLiteral("Erstellt"), platform::now());
    neu.setDateTime(QStringLiteral("Geaendert"), platform::now());
    neu.setString(QStringLiteral("Beziehung"), QStringLiteral("G"));
    neu.setString(QStringLiteral("Gruppe"), gruppe);
    const QString anrede = Briefanrede(Werte(neu));
    neu.setString(QStringLiteral("PE_Dok_Anrede"), anrede);
    neu.setString(QStringLiteral("PE_Email_Anrede"), anrede);
    const QString id = neu.asString(QStringLiteral("ID_0"));
    return hauptsatzPosten(lauf, beschreibung) ? id : QString();
}

bool Versionsupdate::dieselbePerson(Lauf &lauf, const paradox::Satz &alt, const QString &praefix, const QString &name,
                                    const QString &vorname)
{
    const engine::DataSet &gefunden = lauf.neu;
    const QString email = alt.text(praefix + QStringLiteral("Email")).trimmed();
    if (!email.isEmpty()) {
        for (const QString &feld : {QStringLiteral("Email"), QStringLiteral("Email2")}) {
            if (gefunden.asString(feld).trimmed().compare(email, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    const QString telefon = NurZiffern(alt.text(praefix + QStringLiteral("Telefon1")));
    if (!telefon.isEmpty()) {
        for (const QString &feld : {QStringLiteral("Telefon"), QStringLiteral("Telefon2"), QStringLiteral("Handy")}) {
            if (NurZiffern(gefunden.asString(feld)) == telefon)
                return true;
        }
    }
    if (!gleicheNamenNachfragen)
        return false;
    const QString person = (vorname + QLatin1Char(' ') + name).trimmed();
    const QString frage = QStringLiteral("Der Kontakt \"%1\" von \"%2\" hat denselben Namen wie die vorhandene Adresse "
                                         "\"%3\".\nIst es dieselbe Person?\n[Ja] verknüpft den Kontakt mit dieser Adresse, "
                                         "[Nein] legt für ihn eine eigene Adresse an.")
                              .arg(person, LeerzeichenVerdichten(alt.text(QStringLiteral("Name"))),
                                   gefunden.asString(QStringLiteral("Suchfeld")));
    return platform::frage(frage, platform::MessageKind::Confirmation, platform::Button::Yes | platform::Button::No)
        == platform::Button::Yes;
}

void Versionsupdate::KontaktUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt,
                                        const QString &praefix)
{
    const QString name = alt.text(praefix + QStringLiteral("Name")).trimmed();
    const QString vorname = alt.text(praefix + QStringLiteral("VorName")).trimmed();
    if (name.isEmpty())
        return;
    engine::LocateOptions ohneFall;
    ohneFall.caseInsensitive = true;
    QString kontakt;
    if (lauf.neu.locate(QStringLiteral("Name;VorName"), {name, vorname}, ohneFall)
        && dieselbePerson(lauf, alt, praefix, name, vorname)) {
        kontakt = lauf.neu.asString(QStringLiteral("ID_0"));
    } else {
        const QString id = NeueIdentifikation();
        UnterdatensatzAnlegen(lauf, id, id, QStringLiteral("P"), QStringLiteral("*") + vorname + QLatin1Char(' ') + name);
        const QString anrede = alt.text(praefix + QStringLiteral("Anrede")).trimmed();
        kontakt = neuerVerknuepfterSatz(lauf,
                                        {{QStringLiteral("ID_0"), id},
                                         {QStringLiteral("Name"), name},
                                         {QStringLiteral("VorName"), vorname},
                                         {QStringLiteral("Anrede"), anrede},
                                         {QStringLiteral("Geschlecht"), GeschlechtscodeAusAnrede(anrede)}},
                                        QStringLiteral("_Neuer_Kontakt"), QStringLiteral("Kontakt ") + vorname + QLatin1Char(' ') + name);
        if (kontakt.isEmpty())
            return;
    }
    Felder felder = {{QStringLiteral("Feld11"), alt.text(praefix + QStringLiteral("Abteilung"))},
                     {QStringLiteral("Feld12"), alt.text(praefix + QStringLiteral("Position"))},
                     {QStringLiteral("Telefon"), alt.text(praefix + QStringLiteral("Telefon1"))},
                     {QStringLiteral("Fax"), alt.text(praefix + QStringLiteral("Fax"))},
                     {QStringLiteral("Email"), alt.text(praefix + QStringLiteral("Email"))}};
    const QString notizfeld = praefix + QStringLiteral("Notizen");
    if (kontaktnotizen == Kontaktnotizen::KontaktFeld && alt.hat(notizfeld))
        felder.append({QStringLiteral("Notizen"), alt.text(notizfeld).left(255)});
    UnterdatensatzAnlegen(lauf, besitzer, kontakt, QStringLiteral("K"), name + QLatin1Char(' ') + vorname, felder);
    if (kontaktnotizen == Kontaktnotizen::FirmaNotizen)
        NotizUebernehmen(lauf, besitzer, alt, praefix, name + QLatin1Char(' ') + vorname);
    else if (kontaktnotizen == Kontaktnotizen::KontaktpersonNotizen)
        NotizUebernehmen(lauf, kontakt, alt, praefix, QStringLiteral("Notizen-2"));
}

void Versionsupdate::ArbeitsstelleUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt)
{
    auto as = [&alt](const char *feld) { return alt.text(QStringLiteral("AS_") + QLatin1String(feld)).trimmed(); };
    const QString name = as("Name");
    if (name.isEmpty())
        return;
    engine::LocateOptions ohneFall;
    ohneFall.caseInsensitive = true;
    QString ziel;
    if (lauf.neu.locate(QStringLiteral("Name;PLZ"), {name, as("PLZ")}, ohneFall)) {
        ziel = lauf.neu.asString(QStringLiteral("ID_0"));
    } else {
        ziel = neuerVerknuepfterSatz(lauf,
                                     {{QStringLiteral("Name"), name},
                                      {QStringLiteral("Strasse"), as("Strasse")},
                                      {QStringLiteral("PLZ"), as("PLZ")},
                                      {QStringLiteral("Ort"), as("Ort")},
                                      {QStringLiteral("ISO"), as("STK")},
                                      {QStringLiteral("Telefon"), as("Telefon1")},
                                      {QStringLiteral("Fax"), as("Fax")},
                                      {QStringLiteral("Handy"), as("Handy")},
                                      {QStringLiteral("Email"), as("Email")},
                                      {QStringLiteral("Internet"), as("Internet")}},
                                     QStringLiteral("_Neue_Arbeitsstelle"), QStringLiteral("Arbeitsstelle ") + name);
        if (ziel.isEmpty())
            return;
    }
    UnterdatensatzAnlegen(lauf, besitzer, ziel, QStringLiteral("J"), name,
                          {{QStringLiteral("Telefon"), as("Telefon1")},
                           {QStringLiteral("Fax"), as("Fax")},
                           {QStringLiteral("Handy"), as("Handy")},
                           {QStringLiteral("Email"), as("Email")},
                           {QStringLiteral("Internet"), as("Internet")},
                           {QStringLiteral("Feld11"), as("Abteilung")},
                           {QStringLiteral("Feld12"), as("Position")},
                           {QStringLiteral("Feld25"), as("Vorgesetzter")}});
}

void Versionsupdate::BankUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt)
{
    const QString blz = SonderzeichenErsetzen(alt.text(QStringLiteral("BLZ")), QString(), true);
    if (blz.isEmpty())
        return;
    const QString bank = alt.text(QStringLiteral("Bank")).trimmed();
    const bool mitIban = alt.hat(QStringLiteral("IBAN"));
    engine::LocateOptions ohneFall;
    ohneFall.caseInsensitive = true;
    QString ziel;
    if (lauf.neu.locate(QStringLiteral("BLZ;Name"), {blz, bank}, ohneFall)) {
        ziel = lauf.neu.asString(QStringLiteral("ID_0"));
    } else {
        Felder felder = {{QStringLiteral("Name"), bank}, {QStringLiteral("BLZ"), blz}};
        if (mitIban)
            felder.append({QStringLiteral("BIC"), alt.text(QStringLiteral("BIC")).trimmed()});
        ziel = neuerVerknuepfterSatz(lauf, felder, QStringLiteral("_Neue_Bank"), QStringLiteral("Bank ") + bank);
        if (ziel.isEmpty())
            return;
    }
    Felder konto = {{QStringLiteral("KontoNr"), alt.text(QStringLiteral("KontoNummer"))}};
    if (mitIban)
        konto.append({QStringLiteral("IBAN"), alt.text(QStringLiteral("IBAN")).trimmed()});
    konto.append({QStringLiteral("Bezeichnung"), QStringLiteral("Girokonto")});
    UnterdatensatzAnlegen(lauf, besitzer, ziel, QStringLiteral("F"), bank, konto);
}

void Versionsupdate::FamilieUebernehmen(Lauf &lauf, const Familieneintrag &eintrag)
{
    engine::DataSet &besitzer = lauf.besitzerLesen;
    if (!besitzer.locate(QStringLiteral("ID_0"), eintrag.besitzer))
        return;
    const paradox::Satz &e = eintrag.satz;
    const QString vorname = e.text(QStringLiteral("Vorname")).trimmed();
    if (vorname.isEmpty() || vorname.compare(besitzer.asString(QStringLiteral("VorName")).trimmed(), Qt::CaseInsensitive) == 0)
        return;
    engine::DataSet &neu = lauf.neu;
    neu.append();
    const QString id = neu.asString(QStringLiteral("ID_0"));
    // The owner's address and everything else, except what belongs to the owner alone: the
    // name line and salutations of letters and the owner's standard sub-records.
    static const QStringList kNurBesitzer = {"ID_0", "Suchfeld", "PE_Name", "PE_Dok_Anrede", "PE_Email_Anrede",
                                             "ID_WS", "ID_JS", "ID_PS", "ID_KS", "ID_OS", "ID_FS"};
    for (const engine::FieldDef &feld : besitzer.fieldDefs()) {
        if (!kNurBesitzer.contains(feld.name, Qt::CaseInsensitive) && neu.hasField(feld.name))
            neu.setValue(feld.name, besitzer.value(feld.name));
    }
    neu.setString(QStringLiteral("ID_0"), id);
    neu.setString(QStringLiteral("VorName"), vorname);
    neu.setString(QStringLiteral("Anrede"), QStringLiteral("Herr"));
    for (const QString &feld : {QStringLiteral("Jahrestag"), QStringLiteral("Geburtsname"), QStringLiteral("Telefon"),
                                QStringLiteral("Handy"), QStringLiteral("Email")})
        neu.setString(feld, e.text(feld));
    neu.setString(QStringLiteral("Satztyp"), QStringLiteral("L"));
    neu.setDateTime(QStringLiteral("Erstellt"), platform::now());
    neu.setDateTime(QStringLiteral("Geaendert"), platform::now());
    neu.setString(QStringLiteral("Beziehung"), QStringLiteral("P"));
    neu.setString(QStringLiteral("Geschlecht"), QStringLiteral("M"));
    neu.setString(QStringLiteral("Gruppe"), QStringLiteral("_Anrede_Einstellen"));
    const QString anrede = Briefanrede(Werte(neu));
    neu.setString(QStringLiteral("PE_Dok_Anrede"), anrede);
    neu.setString(QStringLiteral("PE_Email_Anrede"), anrede);
    if (lauf.familieMitNotizen)
        neu.setString(QStringLiteral("Notizen"), e.text(QStringLiteral("Notizen")));
    const QString name = neu.asString(QStringLiteral("Name"));
    if (!hauptsatzPosten(lauf, QStringLiteral("Familienmitglied ") + vorname + QLatin1Char(' ') + name))
        return;
    UnterdatensatzAnlegen(lauf, id, id, QStringLiteral("P"), QStringLiteral("*") + vorname + QLatin1Char(' ') + name);
    UnterdatensatzAnlegen(lauf, eintrag.besitzer, id, QStringLiteral("P"), vorname + QLatin1Char(' ') + name);
}

void Versionsupdate::NotizUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt,
                                      const QString &praefix, const QString &bezeichnung)
{
    const QString feld = praefix + QStringLiteral("Notizen");
    if (!alt.hat(feld) || alt.text(feld).trimmed().isEmpty())
        return;
    engine::DataSet &n = lauf.notizen;
    n.append();
    const QDateTime jetzt = platform::now();
    n.setString(QStringLiteral("ID_1"), besitzer);
    n.setString(QStringLiteral("ID_0"), NeueIdentifikation());
    n.setString(QStringLiteral("ID_U"), QStringLiteral("N"));
    n.setDateTime(QStringLiteral("Erstellt"), jetzt);
    n.setDateTime(QStringLiteral("Geaendert"), jetzt);
    n.setString(QStringLiteral("Notizen"), alt.text(feld));
    n.setString(QStringLiteral("Bezeichnung"), bezeichnung);
    n.setBoolean(QStringLiteral("ID_SKey"), false);
    n.post();
}

// --- stored lists -----------------------------------------------------------------------

void Versionsupdate::ListeUmstellen(const QString &liste)
{
    paradox::Quelltabelle quelle;
    QString fehler;
    if (!quelle.oeffnen(liste, &fehler)) {
        melden(fehler);
        ++m_fehler;
        return;
    }
    const QString idFeld = quelle.hatFeld(QStringLiteral("ID")) ? QStringLiteral("ID") : QStringLiteral("ID_0");
    QList<paradox::Satz> zeilen;
    for (int i = 0; i < quelle.anzahl(); ++i) {
        paradox::Satz satz;
        if (quelle.satz(i, &satz, &fehler))
            zeilen.append(satz);
        else
            melden(fehler);
    }
    quelle.schliessen();
    const bool altesFormat = !zeilen.isEmpty() && zeilen.first().text(idFeld).trimmed().size() < 16;

    QDir().mkpath(SpezialOrdner(QStringLiteral("TEM"), 2));
    const QTemporaryDir arbeit(SpezialOrdner(QStringLiteral("TEM"), 2) + QStringLiteral("update-XXXXXX"));
    const QString privat = arbeit.path() + QLatin1Char('/');
    const QString update = privat + QStringLiteral("update.db");
    int verknuepft = 0;
    int geschrieben = 0;
    try {
        TabelleAnlegen(update, ListenSchema());
        engine::DataSet u(privat, QStringLiteral("update.db"));
        u.open();
        for (const paradox::Satz &zeile : std::as_const(zeilen)) {
            QString id = zeile.text(idFeld).trimmed();
            // A short old identifier that the conversion replaced points to the record it became.
            if (id.size() < 16 && m_neueIds.contains(id)) {
                id = m_neueIds.value(id);
                ++verknuepft;
            } else if (altesFormat && id.size() < 16) {
                id = NeueIdentifikation();
            }
            try {
                u.append();
                u.setString(QStringLiteral("ID_0"), id);
                u.setString(QStringLiteral("Suchfeld"), zeile.text(QStringLiteral("Suchfeld")));
                for (const QString &feld : {QStringLiteral("Filtertyp"), QStringLiteral("Satztyp")}) {
                    if (zeile.hat(feld))
                        u.setString(feld, zeile.text(feld));
                }
                u.post();
                ++geschrieben;
            } catch (const engine::EngineError &e) {
                if (u.isEditing())
                    u.cancel();
                melden(QFileInfo(liste).fileName() + QStringLiteral(": ") + e.message());
            }
        }
        u.close();
    } catch (const engine::EngineError &e) {
        melden(e.message());
        ++m_fehler;
        return;
    }
    TabellenDateienLoeschen(liste);
    if (!QFile::copy(update, liste)) {
        melden(QStringLiteral("Die Liste \"%1\" konnte nicht geschrieben werden.").arg(liste));
        ++m_fehler;
    }
    TabellenDateienLoeschen(update);
    protokollieren(QStringLiteral("Liste %1: %2 Einträge, davon %3 mit der neuen Identifikation verknüpft.")
                       .arg(QFileInfo(liste).fileName())
                       .arg(geschrieben)
                       .arg(verknuepft));
}
