#include "M_CheckListbox.h"

#include "M_Operation.h"

#include <SettingsStore.h>

using platform::SettingsStore;

namespace {

const QString Checked = QStringLiteral("-Checked");
const QString Sortierung = QStringLiteral("-Sortierung");

QString schluessel(const ListenInhalt &liste, const QString &kontext, const QString &zusatz = {})
{
    const QString basis = liste.art == ListenInhalt::Art::ComboBox
        ? QStringLiteral("ComboBoxen")
        : QStringLiteral("CheckListBoxen");
    QString k = kontext;
    if (!k.startsWith(QLatin1Char('\\')) && !k.startsWith(QLatin1Char('/')))
        k.prepend(QLatin1Char('\\'));
    return Programmschluessel() + QLatin1Char('\\') + basis + k + QLatin1Char('\\') + liste.name
        + zusatz;
}

bool wahr(const QString &wert)
{
    const QString w = wert.trimmed().toLower();
    return w == QLatin1String("1") || w == QLatin1String("true") || w == QLatin1String("j");
}

// Entries are value names, and value names compare without case.
bool gleicherName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void eintraegeSchreiben(const QString &key, const QStringList &eintraege)
{
    SettingsStore::deleteKey(key);
    for (const QString &eintrag : eintraege)
        SettingsStore::writeString(key, eintrag, QString());
}

QStringList ohneLeere(const QStringList &eintraege)
{
    // An empty value name would be the key's default value, not an entry.
    QStringList ergebnis;
    for (const QString &e : eintraege)
        if (!e.isEmpty())
            ergebnis.append(e);
    return ergebnis;
}

void comboSpeichern(ListenInhalt &liste, const QString &key)
{
    const QString neu = liste.editierbar ? liste.text : AusgewaehlterText(liste);
    QStringList verlauf;
    if (!neu.isEmpty())
        verlauf.append(neu);
    for (const QString &e : std::as_const(liste.eintraege))
        if (!e.isEmpty() && !gleicherName(e, neu))
            verlauf.append(e);
    verlauf = verlauf.mid(0, MaxComboEintraege);
    eintraegeSchreiben(key, verlauf);
    liste.eintraege = verlauf;
    liste.auswahl = neu.isEmpty() ? liste.auswahl : 0;
    if (liste.auswahl >= verlauf.size())
        liste.auswahl = verlauf.size() - 1;
}

} // namespace

void ListenZustandLaden(ListenInhalt &liste, const QString &kontext, bool mitHaekchen)
{
    const QString key = schluessel(liste, kontext);
    liste.eintraege = SettingsStore::valueNames(key);
    liste.haekchen = QList<bool>(liste.eintraege.size(), false);
    if (liste.art == ListenInhalt::Art::ComboBox) {
        liste.auswahl = liste.eintraege.isEmpty() ? -1 : 0;
        liste.text = liste.eintraege.value(0);
        return;
    }
    liste.auswahl = -1;
    if (liste.art == ListenInhalt::Art::Haekchenliste && mitHaekchen) {
        const QString checkedKey = key + Checked;
        for (int i = 0; i < liste.eintraege.size(); ++i)
            liste.haekchen[i] = wahr(SettingsStore::readString(checkedKey, QString::number(i)));
    }
}

void ListenZustandSpeichern(ListenInhalt &liste, const QString &kontext)
{
    const QString key = schluessel(liste, kontext);
    if (liste.art == ListenInhalt::Art::ComboBox) {
        comboSpeichern(liste, key);
        return;
    }
    const QStringList eintraege = ohneLeere(liste.eintraege);
    eintraegeSchreiben(key, eintraege);
    eintraegeSchreiben(key + Sortierung, eintraege);
    if (liste.art != ListenInhalt::Art::Haekchenliste)
        return;
    const QString checkedKey = key + Checked;
    SettingsStore::deleteKey(checkedKey);
    int position = 0;
    for (int i = 0; i < liste.eintraege.size(); ++i) {
        if (liste.eintraege.at(i).isEmpty())
            continue;
        SettingsStore::writeString(checkedKey, QString::number(position++),
                                   liste.haekchen.value(i) ? QStringLiteral("1")
                                                           : QStringLiteral("0"));
    }
}

void AlleAnhaken(ListenInhalt &liste)
{
    liste.haekchen = QList<bool>(liste.eintraege.size(), true);
}

void KeineAnhaken(ListenInhalt &liste)
{
    liste.haekchen = QList<bool>(liste.eintraege.size(), false);
}

void HaekchenUmkehren(ListenInhalt &liste)
{
    liste.haekchen.resize(liste.eintraege.size(), false);
    for (bool &h : liste.haekchen)
        h = !h;
}

int AnzahlAngehakt(const ListenInhalt &liste)
{
    return int(liste.haekchen.count(true));
}

void HaekchenDoppelklick(ListenInhalt &liste)
{
    if (AnzahlAngehakt(liste) == 0)
        AlleAnhaken(liste);
    else
        KeineAnhaken(liste);
}

QString AusgewaehlterText(const ListenInhalt &liste)
{
    return liste.eintraege.value(liste.auswahl);
}

void AuswahlLoeschen(ListenInhalt &liste)
{
    const int i = liste.auswahl;
    if (i < 0 || i >= liste.eintraege.size())
        return;
    liste.eintraege.removeAt(i);
    if (i < liste.haekchen.size())
        liste.haekchen.removeAt(i);
    liste.auswahl = qMin(i, int(liste.eintraege.size()) - 1);
    if (liste.art == ListenInhalt::Art::ComboBox)
        liste.text = AusgewaehlterText(liste);
}

int TextAuswaehlen(ListenInhalt &liste, const QString &text)
{
    const int i = int(liste.eintraege.indexOf(text));
    liste.auswahl = i;
    if (i >= 0 && liste.art == ListenInhalt::Art::ComboBox)
        liste.text = text;
    return i;
}
