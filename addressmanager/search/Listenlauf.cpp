#include "Listenlauf.h"

#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "M_EingabeCheck.h"
#include "M_Operation.h"
#include "Suchindex.h"
#include "Table.h"
#include "TextFile.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using engine::DataSet;

namespace {

} // namespace

bool TabellenKopie(const QString &quelle, const QString &ziel)
{
    try {
        engine::Table(quelle).backupTo(ziel);
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    return true;
}

namespace {

QStringList namenOhneEndung(const QString &ordner, const QString &muster)
{
    QStringList namen;
    for (const QFileInfo &f : QDir(ordner).entryInfoList({muster}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        namen << f.completeBaseName();
    return namen;
}

} // namespace

Listenlauf::Listenlauf(TDM &dm)
    : m_dm(dm)
{
}

Listenlauf::~Listenlauf() = default;

Abfragekontext &Listenlauf::kontext()
{
    const QString datei = m_dm.datenbankDatei();
    if (m_k.haupttabelle != datei) {
        const Abfragekontext neu = Abfragekontext::fuer(datei);
        m_k.haupttabelle = neu.haupttabelle;
        m_k.unterTabelle = neu.unterTabelle;
        m_k.notizenTabelle = neu.notizenTabelle;
    }
    return m_k;
}

bool Listenlauf::ausfuehren(const QStringList &zeilen, const QString &name)
{
    Memo1 = zeilen;
    return Listen(name);
}

bool Listenlauf::Schnellsuche(const QString &text, bool nurAmAnfang)
{
    const QString t = text.trimmed();
    Memo1 = SchnellsucheSql(kontext(), t, nurAmAnfang);
    const QString muster = (nurAmAnfang ? QString() : QStringLiteral("%")) + Klein(t) + QLatin1Char('%');
    const DatenbankPfade &p = AktuelleDatenbank();
    if (!m_suchindex || editorZiel || t == QLatin1String("*") || !m_dm.Table1->isActive() || p.sicherungsModus
        || engine::Suchindex::matchAusdruck(muster).isEmpty())
        return Listen(t);
    const QString tabelle = m_dm.datenbankOrdner() + m_dm.datenbankDatei();
    // Until the index is complete the statement runs over the whole table.
    if (m_suchindexAufbauen && (!m_aufbau || m_aufbau->tablePath() != tabelle))
        m_aufbau = std::make_unique<engine::SuchindexAufbau>(tabelle, QStringLiteral("Suchfeld"));
    m_letzteSql = Memo1.join(QLatin1Char('\n'));
    if (vorLauf)
        vorLauf();
    bool genutzt = false;
    const bool ok = m_dm.QuerySAction(*m_dm.Table_Liste, m_letzteSql, anhaengen, QStringLiteral("temp_liste.db"),
                                      engine::Suchindex::eingrenzung(QStringLiteral("Suchfeld"), muster, &genutzt));
    // An index complete before and now renumbered behind (a pack) is built again; a build that
    // failed (a read-only file) is not tried again for this table.
    if (!genutzt && m_aufbau && m_aufbau->fertig())
        m_aufbau = std::make_unique<engine::SuchindexAufbau>(tabelle, QStringLiteral("Suchfeld"));
    m_ueberIndex = ok && genutzt;
    if (ok)
        m_listenName = t;
    FilterCHECKEN();
    return ok;
}

int Listenlauf::suchindexProzent() const
{
    return m_aufbau && m_aufbau->laeuft() ? m_aufbau->prozent() : -1;
}

void Listenlauf::suchindexAbwarten()
{
    if (m_aufbau)
        m_aufbau->abwarten();
}

bool Listenlauf::Listen(const QString &name)
{
    m_ueberIndex = false;
    if (!m_dm.Table1->isActive())
        return false;
    const QString sql = Memo1.join(QLatin1Char('\n'));
    m_letzteSql = sql;
    if (editorZiel)
        return m_dm.QuerySAction(*editorZiel, sql, false, QStringLiteral("show_Liste.db"));
    if (vorLauf)
        vorLauf();
    const bool ok = m_dm.QuerySAction(*m_dm.Table_Liste, sql, anhaengen);
    if (ok)
        m_listenName = name;
    FilterCHECKEN();
    return ok;
}

bool Listenlauf::Register(const QString &knopf)
{
    if (knopf == QLatin1String("*"))
        anhaengen = false;
    return ausfuehren(RegisterSql(kontext(), knopf), knopf.left(4));
}

QString Listenlauf::filterAusdruck() const
{
    static const char *const arten[] = {"", "[Satztyp] = 'H'", "[Satztyp] = 'L'", "[Satztyp] = 'V'", "[Satztyp] > '#'"};
    QString ausdruck = QLatin1String(arten[qBound(1, m_satzart, 4)]);
    if (m_typ != QLatin1String("<ALLE>"))
        ausdruck += QStringLiteral(" AND [Filtertyp] = '") + QString(m_typ).replace(QLatin1Char('\''), QStringLiteral("''"))
            + QLatin1Char('\'');
    return ausdruck;
}

void Listenlauf::FilterEIN(int art)
{
    if (art == -1) {
        m_typ = QStringLiteral("<ALLE>");
        m_satzart = Alle;
    } else if (art == 0) {
        m_typ = QStringLiteral("<ALLE>");
        m_satzart = H;
    } else if (art >= 1 && art <= 4) {
        m_satzart = art;
    }
    FilterCHECKEN();
}

void Listenlauf::FilterAUS()
{
    DataSet &liste = *m_dm.Table_Liste;
    liste.setFiltered(false);
    liste.setFilter(QString());
    m_filterAktiv = false;
    melden();
}

void Listenlauf::FilterCHECKEN()
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() && m_dm.listenImAufbau()) {
        // The result list being built has both fields: it opens filtered instead of being read twice.
        liste.setFilter(filterAusdruck());
        liste.setFiltered(true);
    }
    m_filterAktiv = liste.isActive() && liste.hasField(QStringLiteral("Satztyp")) && liste.hasField(QStringLiteral("Filtertyp"));
    if (liste.isActive()) {
        if (m_filterAktiv) {
            // A list opened anew keeps its filter: reading a million keys again would repeat that.
            const QString ausdruck = filterAusdruck();
            if (!liste.isFiltered() || liste.filter() != ausdruck) {
                liste.setFilter(ausdruck);
                liste.setFiltered(true);
            }
        } else {
            liste.setFiltered(false);
            liste.setFilter(QString());
        }
    }
    melden();
}

QString Listenlauf::satzartText() const
{
    static const char *const texte[] = {"", "Sätze: H", "Sätze: L", "Sätze: V", "Sätze: *"};
    return QString::fromUtf8(texte[qBound(1, m_satzart, 4)]);
}

int Listenlauf::anzahlListe() const
{
    const DataSet &liste = *m_dm.Table_Liste;
    return liste.isActive() ? liste.recordCount() : 0;
}

int Listenlauf::anzahlGesamt() const
{
    return m_dm.Table1->isActive() ? m_dm.Table1->recordCount() - 1 : 0;
}

QString Listenlauf::auswahlText() const
{
    return QString::number(anzahlListe()) + QStringLiteral(" Auswahl") + QStringLiteral(" / ")
        + QString::number(anzahlGesamt()) + QStringLiteral(" ges.");
}

QString Listenlauf::ergebnisText() const
{
    return QString::number(anzahlListe()) + QStringLiteral("    (") + Prozent(anzahlListe(), anzahlGesamt())
        + QStringLiteral("%)");
}

QString Listenlauf::satzNummerText() const
{
    return QStringLiteral("Satz-Nr. ") + QString::number(m_dm.Table1->isActive() ? m_dm.Table1->recordNumber() : 0);
}

void Listenlauf::melden()
{
    if (geaendert)
        geaendert();
}

bool Listenlauf::Locate(const QString &text)
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() || text.isEmpty())
        return false;
    engine::LocateOptions o;
    o.caseInsensitive = true;
    o.partialKey = true;
    return liste.locate(QStringLiteral("Suchfeld"), text, o);
}

bool Listenlauf::AusListeAusblenden()
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() || liste.isEmpty())
        return false;
    try {
        liste.deleteRecord();
    } catch (const engine::EngineError &) {
        return false;
    }
    m_dm.ListeGefolgt();
    melden();
    return true;
}

QString Listenlauf::listenOrdner() const
{
    return AktuelleDatenbank().listenOrdner;
}

QStringList Listenlauf::gespeicherteListen() const
{
    return listenOrdner().isEmpty() ? QStringList() : namenOhneEndung(listenOrdner(), QStringLiteral("*.db"));
}

QString Listenlauf::listenVorschlag() const
{
    return FreierDateiname(listenOrdner(), QStringLiteral("PersonenListe"), QStringLiteral("db"));
}

bool Listenlauf::ListenTabelleSpeichern(const DataSet &liste, const QString &ziel)
{
    if (!liste.isActive() || ziel.isEmpty())
        return false;
    const QString quelle = liste.filePath();
    if (QFileInfo(quelle).absoluteFilePath().toLower() == QFileInfo(ziel).absoluteFilePath().toLower())
        return true;
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    return TabellenKopie(quelle, ziel);
}

bool Listenlauf::ListeSpeichern(const QString &ziel)
{
    const bool ok = ListenTabelleSpeichern(*m_dm.Table_Liste, ziel);
    melden();
    return ok;
}

bool Listenlauf::ListeOeffnen(const QString &datei)
{
    const bool ok = m_dm.ListeOeffnen(datei);
    if (ok)
        m_listenName = QFileInfo(datei).completeBaseName();
    FilterCHECKEN();
    return ok;
}

bool Listenlauf::ListeLaden(const QString &datei)
{
    const bool ok = m_dm.ListeLaden(datei);
    if (ok)
        m_listenName = QFileInfo(datei).completeBaseName();
    FilterCHECKEN();
    return ok;
}

bool Listenlauf::ListeStart(const QString &name)
{
    for (const QFileInfo &f : QDir(listenOrdner()).entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
        if (f.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return ListeLaden(f.absoluteFilePath());
    }
    return false;
}

QString Listenlauf::sqlOrdner() const
{
    return AktuelleDatenbank().sqlOrdner;
}

QStringList Listenlauf::sqlDateien() const
{
    return sqlOrdner().isEmpty() ? QStringList() : namenOhneEndung(sqlOrdner(), QStringLiteral("*.sql"));
}

QString Listenlauf::sqlVorschlag() const
{
    return FreierDateiname(sqlOrdner(), QStringLiteral("Unbenannt"), QStringLiteral("sql"));
}

bool Listenlauf::SQLStart(const QString &name)
{
    QString pfad = sqlOrdner() + name;
    if (!QFileInfo::exists(pfad))
        pfad += QStringLiteral(".sql");
    if (!QFileInfo::exists(pfad))
        return false;
    Memo1 = platform::textLines(platform::readTextFile(pfad).value_or(QString()));
    FilterAUS();
    const bool ok = Listen(QStringLiteral("SQL-Abfrage"));
    FilterCHECKEN();
    return ok;
}

bool Listenlauf::QuerentUebergabe(const QString &antwort, const QString &ergebnisDatei)
{
    if (antwort != QLatin1String("QUERENT-LADEN") || !QFileInfo::exists(ergebnisDatei))
        return false;
    if (!editorZiel)
        return ListeLaden(ergebnisDatei);
    const QString ziel = m_dm.arbeitstabelle(QStringLiteral("show_Liste.db"));
    editorZiel->close();
    if (!TabellenKopie(ergebnisDatei, ziel))
        return false;
    editorZiel->setTable(QFileInfo(ziel).absolutePath() + QLatin1Char('/'), QFileInfo(ziel).fileName());
    editorZiel->open();
    return true;
}

bool Listenlauf::FavoritenLaden()
{
    return ListeLaden(listenOrdner() + QStringLiteral("Favoriten.db"));
}

bool Listenlauf::NachName(const QString &name)
{
    for (const QString &a : Schnellauswahlen()) {
        if (a.compare(name, Qt::CaseInsensitive) == 0) {
            FilterEIN(-1);
            return ausfuehren(SchnellauswahlSql(kontext(), a, platform::today()), a);
        }
    }
    return ListeStart(name);
}

QString Listenlauf::AlteAbfrage(bool vor, bool mitSeite)
{
    Adresshistorie &h = m_dm.historie();
    if (!(vor ? h.vor() : h.zurueck()))
        return {};
    const QString id = Adresshistorie::IdAus(h.ausgewaehlt());
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() || !liste.locate(QStringLiteral("ID_0"), id)) {
        Register(QStringLiteral("*"));
        if (!liste.isActive() || !liste.locate(QStringLiteral("ID_0"), id))
            return {};
    }
    m_dm.ListeGefolgt();
    melden();
    return mitSeite ? Adresshistorie::BuchstabeAus(h.ausgewaehlt()) : QStringLiteral("A");
}
