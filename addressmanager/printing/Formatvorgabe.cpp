#include "Formatvorgabe.h"

#include <DataSet.h>
#include <Table.h>

#include <QFileInfo>

using engine::DataSet;

QString UmschlagVorgabeName()
{
    return QStringLiteral("Brief   220 x 110");
}

QString EtikettVorgabeName()
{
    return QStringLiteral("Zweckform No. 3342   71 x 36");
}

Formatvorgabe FormatvorgabeLesen(const DataSet &t)
{
    Formatvorgabe v;
    if (!t.isActive() || t.isEmpty())
        return v;
    v.name = t.asString(QStringLiteral("Name"));
    v.k = t.asString(QStringLiteral("K"));
    v.breite = t.asFloat(QStringLiteral("Breite"));
    v.hoehe = t.asFloat(QStringLiteral("Höhe"));
    v.eRand = int(t.asInteger(QStringLiteral("ERand")));
    v.randOben = int(t.asInteger(QStringLiteral("Rand_Oben")));
    v.randLinks = int(t.asInteger(QStringLiteral("Rand_Links")));
    v.abVert = t.asFloat(QStringLiteral("Ab_vert"));
    v.abHorz = t.asFloat(QStringLiteral("Ab_horz"));
    v.spalten = int(t.asInteger(QStringLiteral("Spalten")));
    return v;
}

void FormatvorgabeSchreiben(DataSet &t, const Formatvorgabe &v)
{
    t.setString(QStringLiteral("Name"), v.name);
    t.setString(QStringLiteral("K"), v.k);
    t.setFloat(QStringLiteral("Breite"), v.breite);
    t.setFloat(QStringLiteral("Höhe"), v.hoehe);
    t.setInteger(QStringLiteral("ERand"), v.eRand);
    t.setInteger(QStringLiteral("Rand_Oben"), v.randOben);
    t.setInteger(QStringLiteral("Rand_Links"), v.randLinks);
    t.setFloat(QStringLiteral("Ab_vert"), v.abVert);
    t.setFloat(QStringLiteral("Ab_horz"), v.abHorz);
    t.setInteger(QStringLiteral("Spalten"), v.spalten);
}

Formatvorgaben::Formatvorgaben(DataSet &tabelle)
    : m_tabelle(tabelle)
{
}

bool Formatvorgaben::oeffnen(const QString &systemOrdner)
{
    if (m_tabelle.isActive())
        return true;
    const QString datei = QStringLiteral("S_Format.DB");
    if (!QFileInfo::exists(engine::resolveTableFile(systemOrdner, datei)))
        return false;
    try {
        m_tabelle.setTable(systemOrdner, datei);
        m_tabelle.setIndexFields(QStringLiteral("Name;ID"));
        m_tabelle.open();
    } catch (const engine::EngineError &) {
        return false;
    }
    return true;
}

void Formatvorgaben::schliessen()
{
    if (m_tabelle.isActive()) {
        m_tabelle.checkBrowseMode();
        m_tabelle.close();
    }
}

bool Formatvorgaben::offen() const
{
    return m_tabelle.isActive();
}

void Formatvorgaben::artFiltern(const QString &k)
{
    if (!m_tabelle.isActive())
        return;
    m_tabelle.checkBrowseMode();
    m_tabelle.setFilter(QStringLiteral("[K] = '") + QString(k).replace(QLatin1Char('\''), QLatin1String("''"))
                        + QLatin1Char('\''));
    m_tabelle.setFiltered(true);
    m_tabelle.first();
}

bool Formatvorgaben::suchen(const QString &name)
{
    if (!m_tabelle.isActive())
        return false;
    engine::LocateOptions ohneFall;
    ohneFall.caseInsensitive = true;
    if (m_tabelle.locate(QStringLiteral("Name"), name, ohneFall))
        return true;
    m_tabelle.first();
    return false;
}

QStringList Formatvorgaben::namen() const
{
    QStringList liste;
    if (!m_tabelle.isActive())
        return liste;
    const int spalte = m_tabelle.fieldNames().indexOf(QStringLiteral("Name"));
    for (int i = 0; i < m_tabelle.recordCount(); ++i)
        liste.append(m_tabelle.stringAt(i, spalte));
    return liste;
}

Formatvorgabe Formatvorgaben::aktuelle() const
{
    return FormatvorgabeLesen(m_tabelle);
}

bool Formatvorgaben::vorhanden() const
{
    return m_tabelle.isActive() && !m_tabelle.isEmpty();
}

bool Formatvorgaben::anlegen(const Formatvorgabe &vorgabe)
{
    return m_tabelle.isActive() && schreiben(vorgabe, true);
}

bool Formatvorgaben::aendern(const Formatvorgabe &vorgabe)
{
    return vorhanden() && schreiben(vorgabe, false);
}

bool Formatvorgaben::schreiben(const Formatvorgabe &vorgabe, bool neu)
{
    try {
        if (neu)
            m_tabelle.append();
        else
            m_tabelle.edit();
        FormatvorgabeSchreiben(m_tabelle, vorgabe);
        m_tabelle.post();
    } catch (const engine::Abort &) {
        if (m_tabelle.isEditing())
            m_tabelle.cancel();
        return false;
    }
    return true;
}

bool Formatvorgaben::loeschen()
{
    if (!vorhanden())
        return false;
    try {
        m_tabelle.deleteRecord();
    } catch (const engine::Abort &) {
        return false;
    }
    return true;
}
