#include "M_Seiten.h"

#include "BatchCopy.h"
#include "DM1.h"
#include "DataSet.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "DatenbankPfade.h"
#include "M_Briefe.h"
#include "M_SatzRegeln.h"
#include "Satzwerte.h"
#include "Suchbegriff.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

using engine::DataSet;

namespace {

const QString kNeuerOrdner = QStringLiteral("_Neuer_PersonenOdner");

QString id0(const DataSet &ds) { return ds.asString(QStringLiteral("ID_0")); }

bool hatSatz(const DataSet &ds) { return ds.isActive() && !ds.isEmpty(); }

// Filter literal: identifiers are digits, a quote would only break the expression.
QString filterWert(QString text) { return text.remove(QLatin1Char('\'')); }

// Detail views that are paused while scrolling would show another record.
void detailsFolgen(TDM &dm)
{
    if (dm.scrollPausiert())
        dm.ScrollEnde();
}

Satzwerte werteVon(const DataSet &ds)
{
    if (!hatSatz(ds) && !ds.isEditing())
        return Satzwerte();
    return Satzwerte([&ds](const QString &feld) -> std::optional<QString> {
        if (!ds.hasField(feld))
            return std::nullopt;
        return ds.asString(feld);
    });
}

QVariantMap satzAlsMap(const DataSet &ds)
{
    QVariantMap werte;
    for (const QString &f : ds.fieldNames())
        werte.insert(f, ds.value(f));
    return werte;
}

void mapKopieren(const QVariantMap &von, DataSet &nach)
{
    for (auto it = von.cbegin(); it != von.cend(); ++it) {
        if (IstVerwaltungsfeld(it.key()) || !nach.hasField(it.key()))
            continue;
        if (it.value().isNull())
            nach.setNull(it.key());
        else
            nach.setValue(it.key(), it.value());
    }
}

// The name of the main record `idA` in form 2, from the link view or the main record.
QString verknuepfterName(TDM &dm, const QString &idA)
{
    for (DataSet *ds : {dm.TableA.get(), dm.Table1.get()}) {
        if (hatSatz(*ds) && id0(*ds) == idA)
            return Suchbegriff(2, *ds);
    }
    DataSet suche(dm.datenbankOrdner(), dm.datenbankDatei());
    suche.open();
    return suche.locate(QStringLiteral("ID_0"), idA) ? Suchbegriff(2, suche) : QString();
}

// Edits the matching record of the filtered view or appends one; runs `fuellen`; posts.
bool inAnsichtSchreiben(TDM &dm, DataSet &ansicht, const QString &idA, const std::function<void(DataSet &)> &fuellen)
{
    if (ansicht.locate(QStringLiteral("ID_A"), idA))
        ansicht.edit();
    else
        ansicht.append();
    fuellen(ansicht);
    return dm.Posten(ansicht);
}

void filterSetzen(DataSet &ds, const QString &filter)
{
    ds.setFilter(filter);
    ds.setFiltered(!filter.isEmpty());
}

} // namespace

// --- page model ----------------------------------------------------------------------------

int SeiteNormieren(int seite)
{
    return (seite < 1 || seite > 15) ? 1 : seite;
}

int SeiteAusBuchstabe(const QString &buchstabe)
{
    const QString b = buchstabe.trimmed().toUpper();
    if (b.size() != 1)
        return 1;
    for (int seite = 1; seite <= 15; ++seite) {
        if (SeitenBuchstabe(seite) == b)
            return seite;
    }
    return 1;
}

QString UnterFilterText(int seite)
{
    seite = SeiteNormieren(seite);
    if (seite == 15)
        return QString();
    const QString buchstabe = seite == 12 ? QStringLiteral("W") : SeitenBuchstabe(seite);
    return QStringLiteral("[ID_U] = '") + buchstabe + QLatin1Char('\'');
}

Seitenquelle StandardQuelle(int seite)
{
    if (seite >= 3 && seite <= 9)
        return Seitenquelle::Unter;
    if (seite == 10 || seite == 11)
        return Seitenquelle::Notiz;
    return Seitenquelle::Haupt;
}

int SeiteNachFirma(int seite, bool firma)
{
    if (firma && seite == 4)
        return 3;
    if (firma && seite == 5)
        return 6;
    if (!firma && seite == 6)
        return 5;
    return seite;
}

QString KopierSeitenname(int seite)
{
    static const QStringList namen{
        QStringLiteral("Weitere Adressen (Seite 3) W"), QStringLiteral("Arbeitsstellen (Seite 4) J"),
        QStringLiteral("Personen (Seite 5) P"),         QStringLiteral("Kontaktpersonen (Seite 6) K"),
        QStringLiteral("Organisationen (Seite 7) O"),   QStringLiteral("Finanzen (Seite 8) F")};
    return (seite >= 3 && seite <= 8) ? namen.at(seite - 3) : QString();
}

QString StandardFeld(int seite)
{
    if (seite < 3 || seite > 8)
        return QString();
    return QStringLiteral("ID_") + SeitenBuchstabe(seite) + QLatin1Char('S');
}

bool LeereTabelleAnfuegen(int seite)
{
    return seite == 2 || seite == 8 || seite == 9 || seite == 10;
}

// --- extra field rows --------------------------------------------------------------------

Zusatzreihen ZusatzreihenFuer(int seite, int layout, int hoehe, const Reihenschalter &schalter)
{
    const bool gross = layout == 2 || (layout == 1 && hoehe > 580);
    Zusatzreihen z;
    if (seite >= 1 && seite <= 8) {
        z.reihe1 = gross;
    } else if (seite == 9) {
        z.reihe1 = gross && schalter.frcb9_1;
        z.reihe2 = gross && schalter.frcb9_2;
    } else if (seite == 10) {
        z.reihe1 = schalter.frcb10_1;
    } else if (seite == 11) {
        z.reihe1 = schalter.frcb11_1;
    }
    return z;
}

// --- field groups --------------------------------------------------------------------------

QStringList FeldgruppeFelder(const QStringList &felder, int gruppe)
{
    QStringList ergebnis;
    for (const QString &f : felder) {
        bool nehmen = false;
        switch (gruppe) {
        case 5:
            nehmen = f.compare(QLatin1String("Feld36"), Qt::CaseInsensitive) == 0
                || f.compare(QLatin1String("Feld37"), Qt::CaseInsensitive) == 0
                || f.compare(QLatin1String("Feld38"), Qt::CaseInsensitive) == 0;
            break;
        case 6: nehmen = f.contains(QLatin1String("Account_"), Qt::CaseInsensitive); break;
        case 8: nehmen = f.contains(QLatin1String("ISDN_"), Qt::CaseInsensitive); break;
        case 9: nehmen = f.contains(QLatin1String("FTP_"), Qt::CaseInsensitive); break;
        case 10: nehmen = f.contains(QLatin1String("My_"), Qt::CaseInsensitive); break;
        default: nehmen = true; break;
        }
        if (nehmen)
            ergebnis << f;
    }
    return ergebnis;
}

QList<int> WeitereDatenGruppen(const QStringList &felder)
{
    QList<int> gruppen;
    for (int gruppe : {5, 6, 8, 9, 10}) {
        if (!FeldgruppeFelder(felder, gruppe).isEmpty())
            gruppen << gruppe;
    }
    return gruppen;
}

QString WeitereDatenName(int gruppe)
{
    switch (gruppe) {
    case 5: return QStringLiteral("Zusatzfelder 36 - 38");
    case 6: return QStringLiteral("Account-Daten");
    case 8: return QStringLiteral("ISDN-Daten");
    case 9: return QStringLiteral("FTP-Daten");
    case 10: return QStringLiteral("Eigene Zugangsdaten");
    default: return QStringLiteral("Alle Felder");
    }
}

// --- link selection box --------------------------------------------------------------------

bool VerknuepfungslisteLaden(TDM &dm, const QString &sortierSpalte, const QString &sortierSql)
{
    if (!dm.Table1->isActive())
        return false;
    DataSet &lookup = *dm.Table_Lookup;
    const QString ordner = dm.arbeitsOrdner();
    try {
        engine::Query abfrage(dm.datenbankOrdner());
        abfrage.setSql(QStringLiteral("SELECT H.Telefon, H.Fax, H.Handy, H.Email, H.Internet, "
                                      " H.ID_0, H.Satztyp, H.Filtertyp, H.Suchfeld ")
                       + sortierSpalte + QStringLiteral(" FROM \"") + dm.datenbankDatei()
                       + QStringLiteral("\" H WHERE H.Satztyp > '#' ") + sortierSql);
        abfrage.open();
        lookup.close();
        engine::BatchCopy::copy(abfrage, ordner, QStringLiteral("temp_lookup.db"));
        abfrage.close();
        lookup.setTable(ordner, QStringLiteral("temp_lookup.db"));
        lookup.open();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> VerknuepfungslisteEintraege(TDM &dm)
{
    QList<QPair<QString, QString>> eintraege;
    const DataSet &lookup = *dm.Table_Lookup;
    if (!lookup.isActive())
        return eintraege;
    const int spalteId = engine::indexOfField(lookup.fieldDefs(), QStringLiteral("ID_0"));
    const int spalteName = engine::indexOfField(lookup.fieldDefs(), QStringLiteral("Suchfeld"));
    if (spalteId < 0 || spalteName < 0)
        return eintraege;
    for (int zeile = 0; zeile < lookup.recordCount(); ++zeile)
        eintraege.append({lookup.stringAt(zeile, spalteId), lookup.stringAt(zeile, spalteName)});
    return eintraege;
}

QString AdressName(TDM &dm, const QString &id)
{
    if (id.trimmed().isEmpty() || !dm.Table1->isActive())
        return QString();
    for (DataSet *ds : {dm.TableA.get(), dm.Table1.get()}) {
        if (hatSatz(*ds) && id0(*ds) == id)
            return ds->asString(QStringLiteral("Suchfeld"));
    }
    try {
        engine::Query abfrage(dm.datenbankOrdner());
        abfrage.setSql(QStringLiteral("SELECT H.Suchfeld FROM \"") + dm.datenbankDatei()
                       + QStringLiteral("\" H WHERE H.ID_0 = ") + engine::dialectStringLiteral(id));
        abfrage.open();
        return abfrage.isEmpty() ? QString() : abfrage.asString(QStringLiteral("Suchfeld"));
    } catch (const engine::EngineError &) {
        return QString();
    }
}

// --- field copies --------------------------------------------------------------------------

bool IstVerwaltungsfeld(const QString &feld)
{
    static const QStringList felder{
        QStringLiteral("id_0"),  QStringLiteral("id_1"),  QStringLiteral("id_a"),  QStringLiteral("id_u"),
        QStringLiteral("erstellt"), QStringLiteral("geaendert"), QStringLiteral("id_statistik"),
        QStringLiteral("id_ws"), QStringLiteral("id_js"), QStringLiteral("id_ps"), QStringLiteral("id_ks"),
        QStringLiteral("id_os"), QStringLiteral("id_fs")};
    return felder.contains(feld.toLower());
}

void FelderKopieren(const DataSet &von, DataSet &nach, bool asSchonen)
{
    for (const QString &f : von.fieldNames()) {
        if (IstVerwaltungsfeld(f) || !nach.hasField(f))
            continue;
        if (asSchonen && f.startsWith(QLatin1String("as_"), Qt::CaseInsensitive)
            && !nach.asString(f).trimmed().isEmpty())
            continue;
        if (von.isNull(f))
            nach.setNull(f);
        else
            nach.setValue(f, von.value(f));
    }
}

bool PostfachKopieren(DataSet &adresse, bool zumPostfach)
{
    const QString plz = QStringLiteral("PLZ"), ort = QStringLiteral("Ort");
    const QString pfPlz = QStringLiteral("PF_PLZ"), pfOrt = QStringLiteral("PF_Ort");
    const bool zielLeer = zumPostfach
        ? adresse.asString(pfPlz).trimmed().isEmpty() && adresse.asString(pfOrt).trimmed().isEmpty()
        : adresse.asString(plz).trimmed().isEmpty() && adresse.asString(ort).trimmed().isEmpty();
    if (!zielLeer)
        return false;
    const QString praefix = QStringLiteral("PF_");
    for (const QString &f : adresse.fieldNames()) {
        if (!f.startsWith(praefix, Qt::CaseInsensitive))
            continue;
        const QString strassenfeld = f.mid(praefix.size());
        if (!adresse.hasField(strassenfeld))
            continue;
        if (zumPostfach)
            adresse.setString(f, adresse.asString(strassenfeld));
        else
            adresse.setString(strassenfeld, adresse.asString(f));
    }
    return true;
}

// --- sub-record actions --------------------------------------------------------------------

bool UnterVerschieben(TDM &dm, int zielSeite)
{
    DataSet &u = *dm.TableU;
    if (zielSeite < 3 || zielSeite > 8 || !hatSatz(u))
        return false;
    return dm.Vorgang([&] {
        if (!u.isEditing())
            u.edit();
        u.setString(QStringLiteral("ID_U"), SeitenBuchstabe(zielSeite));
        return dm.Posten(u);
    });
}

bool UnterKopieren(TDM &dm, int zielSeite)
{
    DataSet &u = *dm.TableU;
    DataSet &u2 = *dm.TableU2;
    if (zielSeite < 3 || zielSeite > 8 || !hatSatz(u) || !u2.isActive() || !hatSatz(*dm.Table1))
        return false;
    detailsFolgen(dm);
    // The pending change of the sub-record and its copy are stored together or not at all.
    const bool ok = dm.Vorgang([&] {
        u.checkBrowseMode();
        const QVariantMap quelle = satzAlsMap(u);
        const QString idA = u.asString(QStringLiteral("ID_A"));
        const QString name = verknuepfterName(dm, idA);
        const QString buchstabe = SeitenBuchstabe(zielSeite);
        filterSetzen(u2, QStringLiteral("[ID_U] = '") + buchstabe + QLatin1Char('\''));
        bool geschrieben = false;
        try {
            geschrieben = inAnsichtSchreiben(dm, u2, idA, [&](DataSet &ziel) {
                mapKopieren(quelle, ziel);
                dm.UebernommeneFelderSperren(ziel);
                ziel.setString(QStringLiteral("ID_1"), id0(*dm.Table1));
                ziel.setString(QStringLiteral("ID_A"), idA);
                ziel.setString(QStringLiteral("ID_U"), buchstabe);
                ziel.setString(QStringLiteral("Bezeichnung"), name);
            });
        } catch (...) {
            filterSetzen(u2, QString());
            throw;
        }
        filterSetzen(u2, QString());
        return geschrieben;
    });
    u.refresh();
    return ok;
}

namespace {

// The mirror of the current sub-record among the sub-records of the linked record `verknuepft`.
bool spiegelSchreiben(TDM &dm, const QString &verknuepft, const QString &haupt, const QString &buchstabe)
{
    DataSet &u = *dm.TableU;
    DataSet &u2 = *dm.TableU2;
    const QVariantMap quelle = satzAlsMap(u);
    const QString name = Suchbegriff(2, *dm.Table1);

    // The mirror lives among the linked record's sub-records, not the current one's.
    u2.clearMaster();
    filterSetzen(u2, QStringLiteral("[ID_1] = '") + filterWert(verknuepft) + QStringLiteral("' AND [ID_U] = '")
                     + buchstabe + QLatin1Char('\''));
    auto zuruecksetzen = [&] {
        filterSetzen(u2, QString());
        u2.setMaster(dm.Table1.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    };
    bool ok = false;
    try {
        ok = inAnsichtSchreiben(dm, u2, haupt, [&](DataSet &ziel) {
            mapKopieren(quelle, ziel);
            dm.UebernommeneFelderSperren(ziel);
            ziel.setString(QStringLiteral("ID_1"), verknuepft);
            ziel.setString(QStringLiteral("ID_A"), haupt);
            ziel.setString(QStringLiteral("ID_U"), buchstabe);
            ziel.setString(QStringLiteral("Bezeichnung"), name);
        });
    } catch (...) {
        zuruecksetzen();
        throw;
    }
    zuruecksetzen();
    return ok;
}

} // namespace

bool UnterUebertragen(TDM &dm, int seite)
{
    DataSet &u = *dm.TableU;
    DataSet &u2 = *dm.TableU2;
    if ((seite != 4 && seite != 6) || !hatSatz(u) || !u2.isActive() || !hatSatz(*dm.Table1))
        return false;
    detailsFolgen(dm);
    const QString verknuepft = u.asString(QStringLiteral("ID_A"));
    const QString haupt = id0(*dm.Table1);
    if (verknuepft.trimmed().isEmpty() || verknuepft == haupt)
        return false;
    // The pending change of the work place (or contact) and its mirror in the linked record
    // are stored together or not at all.
    return dm.Vorgang([&] {
        u.checkBrowseMode();
        return spiegelSchreiben(dm, verknuepft, haupt, seite == 4 ? QStringLiteral("K") : QStringLiteral("J"));
    });
}

bool AnsprechpartnerUebernehmen(TDM &dm, int seite)
{
    DataSet &h = *dm.Table1;
    DataSet &u = *dm.TableU;
    DataSet &a = *dm.TableA;
    if ((seite != 5 && seite != 6) || !hatSatz(h) || !hatSatz(u) || !hatSatz(a))
        return false;
    detailsFolgen(dm);
    // Page 5 takes the address from the linked record, page 6 from the sub-record itself.
    DataSet &quelle = seite == 5 ? a : u;
    const Satzwerte verknuepft = werteVon(a);
    const bool firma = SatzIstFirma(h.asString(QStringLiteral("Anrede")));
    const QString telefon = quelle.asString(QStringLiteral("Telefon"));
    const QString abteilung = quelle.hasField(QStringLiteral("Feld11")) ? quelle.asString(QStringLiteral("Feld11")) : QString();
    const QString neueEmail = quelle.asString(QStringLiteral("Email")).trimmed();
    const QString dokAnrede = firma ? Briefanrede(verknuepft) : a.asString(QStringLiteral("PE_Dok_Anrede"));
    const QString mailAnrede = a.asString(QStringLiteral("PE_Email_Anrede"));
    const QString peName = NamensText(QStringLiteral("AN_TI_NA"), verknuepft);
    // With the pending changes of the sub-record and its link, which the post brings along.
    return dm.Vorgang([&] {
        if (!h.isEditing())
            h.edit();
        h.setString(QStringLiteral("PE_Name"), peName);
        h.setString(QStringLiteral("PE_Telefon"), telefon);
        if (seite == 4 || seite == 6)
            h.setString(QStringLiteral("PE_Abteilung"), abteilung);
        h.setString(QStringLiteral("PE_Dok_Anrede"), dokAnrede);
        h.setString(QStringLiteral("PE_Email_Anrede"), mailAnrede);

        const QString email = h.asString(QStringLiteral("Email")).trimmed();
        const QString email2 = h.asString(QStringLiteral("Email2")).trimmed();
        if (!neueEmail.isEmpty() && neueEmail.compare(email, Qt::CaseInsensitive) != 0) {
            if (email.isEmpty()) {
                h.setString(QStringLiteral("Email"), neueEmail);
            } else if (email2.isEmpty() || neueEmail.compare(email2, Qt::CaseInsensitive) == 0) {
                // The old address moves to the second slot instead of being lost.
                h.setString(QStringLiteral("Email2"), email);
                h.setString(QStringLiteral("Email"), neueEmail);
            }
            // Both slots hold other addresses: they stay, the contact's address is on its page.
        }
        return dm.Posten(h);
    });
}

bool StandardEintragSetzen(TDM &dm, int seite)
{
    const QString feld = StandardFeld(seite);
    DataSet &h = *dm.Table1;
    if (feld.isEmpty() || !hatSatz(h) || !hatSatz(*dm.TableU) || !h.hasField(feld))
        return false;
    const QString id = id0(*dm.TableU);
    if (!h.isEditing())
        h.edit();
    h.setString(feld, id);
    return dm.Posten(h);
}

bool StandardEintragWaehlen(TDM &dm, int seite)
{
    const QString feld = StandardFeld(seite);
    DataSet &h = *dm.Table1;
    if (feld.isEmpty() || !hatSatz(h) || !hatSatz(*dm.TableU) || !h.hasField(feld))
        return false;
    const QString id = h.asString(feld).trimmed();
    return !id.isEmpty() && dm.TableU->locate(QStringLiteral("ID_0"), id);
}

bool SelbstlinkAnlegen(TDM &dm, bool felderKopieren, bool posten)
{
    DataSet &h = *dm.Table1;
    DataSet &u = *dm.TableU;
    if (!hatSatz(h) || !u.isActive())
        return false;
    detailsFolgen(dm);
    const QString id = id0(h);
    const auto anfuegen = [&] {
        u.append();
        if (felderKopieren)
            FelderKopieren(h, u);
        u.setString(QStringLiteral("ID_1"), id);
        u.setString(QStringLiteral("ID_A"), id);
        u.setString(QStringLiteral("ID_U"), dm.seitenBuchstabe());
        u.setDateTime(QStringLiteral("Datum"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        u.setString(QStringLiteral("Bezeichnung"), QString());
        u.setBoolean(QStringLiteral("ID_SKey"), false);
    };
    if (!posten) {
        try {
            anfuegen();
        } catch (const engine::Abort &) {
            return false;
        }
        return true;
    }
    // A pending sub-record is posted before the new one is appended: in the same transaction.
    return dm.Vorgang([&] {
        anfuegen();
        return dm.Posten(u);
    });
}

bool VerlinktenUntersatzAnlegen(TDM &dm, const QString &idA, bool kommunikationKopieren)
{
    DataSet &u = *dm.TableU;
    if (!hatSatz(*dm.Table1) || !u.isActive() || idA.trimmed().isEmpty())
        return false;
    detailsFolgen(dm);
    if (u.isEditing())
        u.cancel();
    // A pending change of the link view, posted when the view moves, goes with the new entry.
    return dm.Vorgang([&] {
        u.append();
        u.setString(QStringLiteral("ID_A"), idA); // the link view follows to the picked record
        const int seite = dm.aktuelleSeite();
        DataSet &a = *dm.TableA;
        if (kommunikationKopieren && (seite == 4 || seite == 6 || seite == 7) && hatSatz(a) && id0(a) == idA) {
            for (const QString &f : {QStringLiteral("Telefon"), QStringLiteral("Fax"), QStringLiteral("Handy"),
                                     QStringLiteral("Email"), QStringLiteral("Internet"), QStringLiteral("ISDN_Nr")}) {
                if (u.hasField(f) && a.hasField(f) && u.asString(f).trimmed().isEmpty())
                    u.setString(f, a.asString(f));
            }
        }
        return dm.Posten(u);
    });
}

bool NeuenVerlinktenSpeichern(TDM &dm)
{
    DataSet &a = *dm.TableA;
    if (!a.isActive() || a.state() != engine::DataSetState::Insert || !hatSatz(*dm.Table1) || !dm.TableU->isActive())
        return false;
    if (dm.TableU->isEditing())
        dm.TableU->cancel();
    const QString neueId = id0(a);
    return dm.Vorgang([&] { return dm.Posten(a) && VerlinktenUntersatzAnlegen(dm, neueId, false); });
}

bool UnterZuAdresse(TDM &dm, const QString &zielId, bool kopieren)
{
    const int seite = dm.aktuelleSeite();
    const bool notiz = seite == 10 || seite == 11;
    DataSet &ds = notiz ? *dm.TableN : *dm.TableU;
    if (!hatSatz(ds) || zielId.trimmed().isEmpty())
        return false;
    detailsFolgen(dm);
    // The pending change of the entry and its move or copy are stored together.
    return dm.Vorgang([&] {
        ds.checkBrowseMode();
        if (!kopieren) {
            ds.edit();
            ds.setString(QStringLiteral("ID_1"), zielId);
            return dm.Posten(ds);
        }
        const QVariantMap quelle = satzAlsMap(ds);
        ds.append();
        mapKopieren(quelle, ds);
        dm.UebernommeneFelderSperren(ds);
        if (!notiz)
            ds.setString(QStringLiteral("ID_A"), quelle.value(QStringLiteral("ID_A")).toString());
        ds.setString(QStringLiteral("ID_U"), quelle.value(QStringLiteral("ID_U")).toString());
        ds.setString(QStringLiteral("ID_1"), zielId);
        return dm.Posten(ds);
    });
}

// --- main-record actions -------------------------------------------------------------------

bool HauptsatzDuplizieren(TDM &dm)
{
    DataSet &h = *dm.Table1;
    if (!hatSatz(h))
        return false;
    if (h.asString(QStringLiteral("Name")).trimmed().isEmpty()) {
        platform::meldung(QStringLiteral("Feld \"Name\" muß einen Wert besitzen!"));
        return false;
    }
    for (DataSet *ds : {dm.TableA.get(), dm.TableU.get(), dm.TableN.get(), dm.Table1.get()}) {
        if (ds->isActive() && ds->isEditing())
            ds->cancel();
    }
    const QVariantMap quelle = satzAlsMap(h);
    h.append();
    mapKopieren(quelle, h);
    dm.UebernommeneFelderSperren(h);
    h.setString(QStringLiteral("Name"), quelle.value(QStringLiteral("Name")).toString() + QStringLiteral(" (Neu)"));
    return dm.Posten(h);
}

QString PersonenordnerName(const DataSet &haupt)
{
    const QString name = Suchbegriff(6, haupt).trimmed();
    return name.isEmpty() ? kNeuerOrdner : QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString Personenordner(const DataSet &haupt)
{
    return AktuelleDatenbank().dokumenteOrdner + PersonenordnerName(haupt) + QLatin1Char('/');
}

bool PersonenordnerGeteilt(TDM &dm, const QString &id, const QString &ordner)
{
    const QString gesucht = QDir::cleanPath(ordner).toLower();
    const QString dokumente = AktuelleDatenbank().dokumenteOrdner;
    if (gesucht == QDir::cleanPath(dokumente + kNeuerOrdner).toLower()
        || gesucht == QDir::cleanPath(dokumente).toLower())
        return true;
    DataSet alle(dm.datenbankOrdner(), dm.datenbankDatei());
    alle.open();
    for (alle.first(); !alle.eof(); alle.next()) {
        if (id0(alle) == id || alle.asString(QStringLiteral("Satztyp")) == QLatin1String("#"))
            continue;
        if (QDir::cleanPath(Personenordner(alle)).toLower() == gesucht)
            return true;
    }
    return false;
}

LoeschErgebnis AdressenLoeschen(TDM &dm, const QStringList &eintraege, bool mitOrdner)
{
    LoeschErgebnis ergebnis;
    DataSet &h = *dm.Table1;
    if (!h.isActive())
        return ergebnis;
    detailsFolgen(dm);
    for (const QString &eintrag : eintraege) {
        const QString id = eintrag.section(QStringLiteral("###"), 0, 0).trimmed();
        if (id.isEmpty() || !h.locate(QStringLiteral("ID_0"), id))
            continue;
        QString ordner = mitOrdner ? Personenordner(h) : QString();
        if (!ordner.isEmpty() && QDir(ordner).exists() && PersonenordnerGeteilt(dm, id, ordner)) {
            ergebnis.ordnerBehalten << ordner;
            ordner.clear();
        }
        // Folder and pictures go once the record is gone: a refused delete keeps them.
        if (!dm.Loeschen(h))
            continue;
        ergebnis.geloescht << id;
        if (!ordner.isEmpty() && QDir(ordner).exists() && !QFile::moveToTrash(ordner))
            QDir(ordner).removeRecursively();
        const QString bilder = AktuelleDatenbank().bilderOrdner;
        for (const QString &bild : {bilder + id + QStringLiteral(".jpg"), bilder + id + QStringLiteral("_m.jpg")}) {
            if (QFileInfo::exists(bild))
                QFile::remove(bild);
        }
    }
    return ergebnis;
}
