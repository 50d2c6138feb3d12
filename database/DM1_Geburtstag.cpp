// The anniversary list of the next 30 days, built when a database opens.

#include "DM1.h"
#include "DM1_p.h"

#include "Clock.h"
#include "DataSet.h"
#include "UserInteraction.h"

namespace {

const QString kListe = QStringLiteral("temp_geburtstag.db");

QString zweistellig(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TDM::GeburtstagsAbfrage(const QDate &heute) const
{
    const QString dd = zweistellig(heute.day());
    const QString mm = zweistellig(heute.month());
    const QString nn = zweistellig(heute.month() == 12 ? 1 : heute.month() + 1);
    const QString yyyy = QString::number(heute.year());
    const QString monatTag = QStringLiteral("SUBSTRING(H.Jahrestag FROM 4 FOR 3) || SUBSTRING(H.Jahrestag FROM 1 FOR 2)");
    // December rows sort before January rows when the 30 days cross the year.
    const QString sortierung = heute.month() == 12
        ? QStringLiteral("CAST( ( 2 / CAST(SUBSTRING(H.Jahrestag FROM 5 FOR 1) AS INTEGER) ) AS CHAR(4) )")
        : QStringLiteral("CAST( ( 2 / 1 ) AS CHAR(4) )");
    return QStringLiteral("SELECT ") + sortierung + QStringLiteral(" AS ID_Sort, ") + monatTag
        + QStringLiteral(" AS ID_G, SUBSTRING(H.Jahrestag FROM 1 FOR 6) || \" \" || H.Name || \" \" || H.VorName"
                         " || \"  \" || CAST( (") + yyyy
        + QStringLiteral(" - CAST(SUBSTRING(H.Jahrestag FROM 7 FOR 4) AS INTEGER)) AS CHAR(4) ) AS Suchfeld,"
                         " H.Jahrestag, H.ID_0, H.Satztyp FROM ") + engine::dialectStringLiteral(m_datei)
        + QStringLiteral(" H WHERE (") + monatTag + QStringLiteral(" >= \"") + mm + QLatin1Char('.') + dd
        + QStringLiteral("\" AND ") + monatTag + QStringLiteral(" <= \"") + mm + QStringLiteral(".31\") OR (")
        + monatTag + QStringLiteral(" >= \"") + nn + QStringLiteral(".01\" AND ") + monatTag
        + QStringLiteral(" <= \"") + nn + QLatin1Char('.') + dd + QStringLiteral("\")");
}

bool TDM::GeburtstagslisteOeffnen()
{
    const QDate heute = platform::today();
    try {
        Table_Geburtstag->setTable(arbeitsOrdner(), kListe);
        Table_Geburtstag->open();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    const QString heuteText = zweistellig(heute.month()) + QLatin1Char('.') + zweistellig(heute.day());
    const bool heuteJahrestag = Table_Geburtstag->locate(QStringLiteral("ID_G"), heuteText);
    if (heuteJahrestag && dm::systemSchalter(m_programmschluessel, QStringLiteral("Blinkarlarm"), true))
        beobachter().jahrestagBlinken(true);
    else
        Table_Geburtstag->first();
    return true;
}

QString TDM::GeburtstagHinweis() const
{
    if (!Table_Geburtstag->isActive() || Table_Geburtstag->isEmpty())
        return {};
    const QString jahrestag = Table_Geburtstag->asString(QStringLiteral("Jahrestag"));
    const QDate heute = platform::today();
    const int tag = jahrestag.left(2).toInt();
    const int monat = jahrestag.mid(3, 2).toInt();
    QDate termin(heute.year(), monat, tag);
    if (!termin.isValid()) // 29 February outside a leap year
        termin = QDate(heute.year(), monat, 28);
    if (termin < heute)
        termin = termin.addYears(1);
    return QStringLiteral("noch ") + QString::number(heute.daysTo(termin))
        + QStringLiteral(" Tage|Geburtstage / Jahrestage, in den nächsten 30 Tagen (DblKlick = Kalender)");
}
