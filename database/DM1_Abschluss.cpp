// What the finish step of an open prepares for the window: the sort-field and filter-type
// lists, the pick lists of pages 9 and 10, and the history of visited addresses with the
// step to the last visited one.

#include "DM1.h"
#include "DM1_p.h"

#include "Clock.h"
#include "DataSet.h"
#include "M_Operation.h"
#include "SettingsStore.h"
#include "Table.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The lines of a lookup list (UTF-8, or Windows-1252 as the Windows programs wrote them);
// blank lines are dropped. A missing file gives no lines.
QStringList listenZeilen(const QString &ordner, const QString &datei)
{
    QStringList zeilen;
    const QString text = platform::readTextFile(engine::resolveTableFile(ordner, datei)).value_or(QString());
    for (const QString &zeile : platform::textLines(text)) {
        if (!zeile.trimmed().isEmpty())
            zeilen.append(zeile.trimmed());
    }
    return zeilen;
}

} // namespace

QStringList FiltertypenLesen(const QString &systemOrdner, bool umbenennen)
{
    const QString neu = QStringLiteral("S_Filtertyp.txt");
    const QString alt = engine::resolveTableFile(systemOrdner, QStringLiteral("S_Typ.txt"));
    QString datei = neu;
    if (!QFileInfo::exists(engine::resolveTableFile(systemOrdner, neu)) && QFileInfo::exists(alt)) {
        // The older name is moved to the current one; a copy is only read.
        if (!umbenennen || !QFile::rename(alt, systemOrdner + neu))
            datei = QFileInfo(alt).fileName();
    }
    QStringList typen{QStringLiteral("<ALLE>")};
    typen += listenZeilen(systemOrdner, datei);
    return typen;
}

void TDM::AuswahllistenLaden()
{
    Auswahllisten &l = d->auswahllisten;
    l = {};
    l.sortierfelder = QStringList{QStringLiteral("Suchfeld")} + Table1->fieldNames();
    l.filtertypen = FiltertypenLesen(SystemtabellenOrdner(), !AktuelleDatenbank().sicherungsModus);
    const QString nachschlage = NachschlageOrdner();
    l.seite9Bezeichnung = listenZeilen(nachschlage, QStringLiteral("N_Seite9_Bezeichnung.txt"));
    l.seite10Bezeichnung = listenZeilen(nachschlage, QStringLiteral("N_Seite10_Bezeichnung.txt"));
    l.seite10Wert = listenZeilen(nachschlage, QStringLiteral("N_Seite10_Wert.txt"));
}

const TDM::Auswahllisten &TDM::auswahllisten() const
{
    return d->auswahllisten;
}

const Adresshistorie &TDM::historie() const
{
    return d->historie;
}

void TDM::historieMerken(const QString &id0)
{
    const bool mitSeite = dm::systemSchalter(m_programmschluessel, QStringLiteral("VorundZurueck"), true);
    const QString buchstabe = m_seite < 13 ? seitenBuchstabe() : QStringLiteral("A");
    d->historie.LetzterSatz(id0, buchstabe, mitSeite, platform::now());
    beobachter().historieHinzufuegen(id0);
}

bool TDM::HistorieAnsteuern()
{
    engine::DataSet &liste = *Table_Liste;
    if (d->historie.istLeer() || !liste.isActive() || liste.isEmpty())
        return false;
    const QString id = Adresshistorie::IdAus(d->historie.ausgewaehlt());
    if (!liste.locate(QStringLiteral("ID_0"), id))
        return false;
    ListeGefolgt();
    return Table1->asString(QStringLiteral("ID_0")) == id;
}

void TDM::HistorieLaden()
{
    d->historie.laden(m_programmschluessel, AktuelleDatenbank().name);
    const bool letzte = dm::istWahr(
        platform::SettingsStore::readString(m_programmschluessel + QStringLiteral("\\LetzteID"),
                                            QStringLiteral("LetzteAdresse")),
        true);
    if (letzte)
        HistorieAnsteuern();
}

void TDM::HistorieSpeichern()
{
    if (AktuelleDatenbank().name.isEmpty())
        return;
    d->historie.speichern(m_programmschluessel, AktuelleDatenbank().name);
}
