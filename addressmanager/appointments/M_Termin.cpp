#include "M_Termin.h"
#include "FileLock.h"

#include <Clock.h>
#include <M_Operation.h>
#include <M_OrdnerWahl.h>
#include <M_Ostral_Start.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

const QString kEndung = QStringLiteral("ter");
const QString kVorlage = QStringLiteral("N_Terminzeiten.txt");
const QString kSchlagwort = QStringLiteral("N_Terminschlagwort.txt");

// Our writes hold the lock for milliseconds; an older lock belongs to a writer that died.
constexpr int kAlteSperreMs = 10000;
constexpr int kSperreWartenMs = 12000;

// A short lock beside a file for the read-merge-write of a save. A lock that cannot be had
// (read-only folder, a hung workstation) does not stop the save.
class Dateisperre
{
public:
    explicit Dateisperre(const QString &datei)
        : m_sperre(datei + QStringLiteral(".lock"))
    {
        m_sperre.setStaleLockTime(kAlteSperreMs);
        platform::lockWithin(m_sperre, kSperreWartenMs);
    }

private:
    QLockFile m_sperre;
};

QString base()
{
    return TerminPfad();
}

// A sub-folder of the base, found whatever case another workstation gave it.
QString unterordner(const QString &name)
{
    const QString b = base();
    const QStringList vorhanden = QDir(b).entryList({name}, QDir::Dirs | QDir::NoDotAndDotDot);
    return b + (vorhanden.isEmpty() ? name : vorhanden.first()) + QLatin1Char('/');
}

QString altOrdner()
{
    return unterordner(QStringLiteral("Alt"));
}

QString archivOrdner()
{
    return unterordner(QStringLiteral("Archiv"));
}

// The time a day line belongs to; a file holds at most one line per time.
QString zeitSchluessel(const QString &zeile)
{
    const QString t = zeile.trimmed();
    return t.size() >= 5 ? t.left(5) : t;
}

QStringList sortiert(QStringList zeilen)
{
    zeilen.sort(Qt::CaseInsensitive);
    return zeilen;
}

QMap<QString, QString> nachZeit(const QStringList &zeilen)
{
    QMap<QString, QString> m;
    for (const QString &z : zeilen) {
        if (!z.trimmed().isEmpty())
            m.insert(zeitSchluessel(z), z); // the later line of a time wins
    }
    return m;
}

// Per time: this workstation's line where it changed it since it read the file, otherwise
// the line on disk (another workstation's change or deletion).
QStringList tageZusammenfuehren(const QStringList &basis, const QStringList &meine, const QStringList &platte)
{
    const QMap<QString, QString> b = nachZeit(basis), m = nachZeit(meine), p = nachZeit(platte);
    QStringList schluessel = b.keys() + m.keys() + p.keys();
    schluessel.removeDuplicates();
    QStringList ergebnis;
    for (const QString &k : std::as_const(schluessel)) {
        const bool geaendert = m.value(k) != b.value(k) || m.contains(k) != b.contains(k);
        const QMap<QString, QString> &quelle = geaendert ? m : p;
        if (quelle.contains(k))
            ergebnis << quelle.value(k);
    }
    return sortiert(ergebnis);
}

bool tagSchreiben(const QString &pfad, const QStringList &zeilen)
{
    return platform::writeTextLines(pfad, zeilen);
}

// Rewrites one day file under its lock through `aendern`, which gets the lines on disk.
template<typename F>
bool tagUmschreiben(const QString &pfad, F aendern)
{
    Dateisperre sperre(pfad);
    const std::optional<QStringList> zeilen = TagesdateiLesen(pfad);
    if (!zeilen)
        return false;
    QStringList neu = *zeilen;
    if (!aendern(neu))
        return false;
    return tagSchreiben(pfad, neu);
}

// Writes the lines `meine` to the day file, keeping what other workstations changed since
// `basis` was read. An empty result removes the file.
Tagesspeicherung tagSpeichern(const QString &pfad, const QStringList &meine)
{
    TerminWerte &w = Termine();
    Dateisperre sperre(pfad);
    const QStringList basis = w.TagesbasisDatei == pfad ? w.Tagesbasis : QStringList();
    const QStringList platte = TagesdateiLesen(pfad).value_or(QStringList());
    const QStringList ergebnis = tageZusammenfuehren(basis, meine, platte);
    Tagesspeicherung art = Tagesspeicherung::Nichts;
    if (!ergebnis.isEmpty()) {
        if (!tagSchreiben(pfad, ergebnis))
            return Tagesspeicherung::Fehler;
        art = Tagesspeicherung::Geschrieben;
    } else if (QFileInfo::exists(pfad)) {
        if (!QFile::remove(pfad))
            return Tagesspeicherung::Fehler;
        art = Tagesspeicherung::Geloescht;
    }
    w.Tageszeilen = ergebnis.isEmpty() ? meine : ergebnis;
    w.Tagesbasis = ergebnis;
    w.TagesbasisDatei = pfad;
    return art;
}

// Moves a day file into another folder by renaming it. When the target has a file of that
// day already (another workstation, a clock set back), both are merged, the moved lines
// winning per time, and the source goes only once the target is written.
void verschieben(const QString &quelle, const QString &zielordner)
{
    QDir().mkpath(zielordner);
    const QString ziel = zielordner + QFileInfo(quelle).fileName();
    if (QFile::rename(quelle, ziel))
        return;
    if (!QFileInfo::exists(quelle))
        return; // another workstation moved it first
    if (QFileInfo::exists(ziel)) {
        Dateisperre sperre(ziel);
        const auto q = TagesdateiLesen(quelle);
        const auto z = TagesdateiLesen(ziel);
        if (!q || !z)
            return;
        QMap<QString, QString> zusammen = nachZeit(*z);
        const QMap<QString, QString> bewegt = nachZeit(*q);
        for (auto it = bewegt.cbegin(); it != bewegt.cend(); ++it)
            zusammen.insert(it.key(), it.value());
        if (tagSchreiben(ziel, sortiert(zusammen.values())))
            QFile::remove(quelle);
        return;
    }
    if (QFile::copy(quelle, ziel))
        QFile::remove(quelle);
}

QStringList tagesdateien(const QString &ordner)
{
    QStringList namen;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : dateien) {
        if (f.suffix().toLower() == kEndung)
            namen << f.fileName();
    }
    return namen;
}

// ---- to-do lines --------------------------------------------------------------------------

QString toDoZeile(const ToDoZeile &z)
{
    const QString status = z.status.trimmed().isEmpty() ? QStringLiteral("0") : z.status.trimmed();
    return z.stempel + status + QLatin1Char(' ') + Einzeilig(z.text);
}

ToDoZeile toDoAusZeile(const QString &zeile)
{
    ToDoZeile z;
    z.stempel = zeile.left(16);
    z.text = zeile.mid(18, 255);
    if (zeile.size() > 16)
        z.status = zeile.at(16);
    return z;
}

// A task is the same task whatever its state: stamp and text.
QString toDoSchluessel(const QString &zeile)
{
    return zeile.left(16) + QChar(0x1F) + zeile.mid(18).trimmed();
}

QChar toDoStatus(const QString &zeile)
{
    return zeile.size() > 16 ? zeile.at(16) : QLatin1Char('0');
}

QStringList toDoDateizeilen(const QString &pfad)
{
    const std::optional<QString> text = platform::readTextFile(pfad);
    if (!text)
        return {};
    QStringList zeilen;
    for (const QString &z : platform::textLines(text->trimmed())) {
        if (!z.trimmed().isEmpty())
            zeilen << z;
    }
    return zeilen;
}

// Keys with their occurrence, so that two equal tasks stay two.
QList<QPair<QString, QString>> mitSchluessel(const QStringList &zeilen)
{
    QHash<QString, int> zaehler;
    QList<QPair<QString, QString>> liste;
    for (const QString &z : zeilen) {
        const QString k = toDoSchluessel(z);
        liste.append({k + QLatin1Char('#') + QString::number(zaehler[k]++), z});
    }
    return liste;
}

// This workstation's rows in their order, with another workstation's state changes of
// tasks untouched here, without the tasks it deleted, and its new tasks at the end.
QStringList toDoZusammenfuehren(const QStringList &basis, const QStringList &meine, const QStringList &platte)
{
    QHash<QString, QString> b, p, m;
    for (const auto &[k, z] : mitSchluessel(basis))
        b.insert(k, z);
    for (const auto &[k, z] : mitSchluessel(platte))
        p.insert(k, z);
    QStringList ergebnis;
    const auto meineListe = mitSchluessel(meine);
    for (const auto &[k, z] : meineListe) {
        m.insert(k, z);
        const bool unveraendert = b.contains(k) && toDoStatus(b.value(k)) == toDoStatus(z);
        if (unveraendert && !p.contains(k))
            continue; // deleted elsewhere
        ergebnis << (unveraendert ? p.value(k) : z);
    }
    for (const auto &[k, z] : mitSchluessel(platte)) {
        if (!m.contains(k) && !b.contains(k))
            ergebnis << z; // added elsewhere, e.g. carried over by another workstation
    }
    return ergebnis;
}

const QString kWochentage[] = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                               QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                               QStringLiteral("So")};

} // namespace

TerminWerte &Termine()
{
    static TerminWerte werte;
    return werte;
}

void TerminInitialisieren()
{
    TerminWerte &w = Termine();
    TerminEinstellungenLaden();
    w.GeladenesDatum = QDateTime(QDate(1901, 1, 1), QTime(0, 0));
    w.GewaehltesDatum = platform::now();
    w.Tageszeilen.clear();
    w.Tagesbasis.clear();
    w.TagesbasisDatei.clear();
    w.ToDoBasis.clear();
    w.Tagesdatei = base() + TagesdateiName(platform::today());
    w.AuswahlAbgleichen = true;
}

namespace {
QString &vorgegebeneAblage()
{
    static QString ordner;
    return ordner;
}
} // namespace

void TerminablageVorgeben(const QString &ordner)
{
    vorgegebeneAblage() = ordner.isEmpty() ? QString() : PfadNormieren(ordner, true);
}

QString TerminPfad()
{
    if (!vorgegebeneAblage().isEmpty())
        return vorgegebeneAblage();
    const QString vorgabe = SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("_Termine/");
    return PfadNormieren(BenutzerWertLesen(QStringLiteral("Terminablage"), vorgabe), true);
}

void TerminEinstellungenLaden()
{
    TerminWerte &w = Termine();
    QString dezimal = BenutzerWertLesen(QStringLiteral("Arbeitszeitdezimal"), QStringLiteral("8")).trimmed();
    dezimal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double beginn = dezimal.toDouble(&ok);
    w.Arbeitszeitbeginn = ok ? beginn : 8.0;
    w.Einleseintervall = BenutzerWertLesen(QStringLiteral("Termineinleseinterval"), QStringLiteral("30"));
    const QString b = base();
    w.Terminordner = b;
    w.ToDoDatei = b + QStringLiteral("ToDoList.ini");
    if (!OrdnerSicherstellen(b))
        return;
    OrdnerSicherstellen(altOrdner());
    FehlendeDateiErsetzen(b + kVorlage, QStringLiteral("_Termine"), false);
    FehlendeDateiErsetzen(b + kSchlagwort, QStringLiteral("_Termine"), false);
}

QString TerminPfadAendern()
{
    QString neu;
    if (!OrdnerWechseln(QStringLiteral("Terminablage"), base(), QStringLiteral("*.*"), neu, true))
        return Termine().Terminordner;
    Termine().Terminordner = neu;
    return neu;
}

void TerminordnerOeffnen()
{
    OrdnerSicherstellen(Termine().Terminordner);
    DateiOeffnen(Termine().Terminordner);
}

void TerminVorlageOeffnen()
{
    DateiOeffnen(base() + kVorlage);
}

void SchlagwortlisteOeffnen()
{
    DateiOeffnen(base() + kSchlagwort);
}

QStringList Terminvorlagen()
{
    return QDir(Programmpfad() + QStringLiteral("Default/_Termine/andere/"))
        .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

bool TerminvorlageUebernehmen(const QString &vorlage)
{
    const QString quelle = Programmpfad() + QStringLiteral("Default/_Termine/andere/") + QFileInfo(vorlage).fileName();
    const std::optional<QString> text = platform::readTextFile(quelle);
    if (!text)
        return false;
    return platform::writeTextLines(base() + kVorlage, platform::textLines(*text));
}

QStringList Schlagwoerter()
{
    QStringList woerter;
    if (const auto text = platform::readTextFile(base() + kSchlagwort)) {
        for (const QString &z : platform::textLines(*text)) {
            if (!z.trimmed().isEmpty())
                woerter << z.trimmed();
        }
    }
    return woerter;
}

QStringList Vorlagezeiten()
{
    QStringList zeiten;
    if (const auto text = platform::readTextFile(base() + kVorlage)) {
        for (const QString &z : platform::textLines(*text))
            zeiten << z.trimmed();
    }
    return zeiten;
}

QString Einzeilig(const QString &text)
{
    QString t = text;
    for (const QChar c : {QLatin1Char('\t'), QLatin1Char('\r'), QLatin1Char('\n')})
        t.replace(c, QLatin1Char(' '));
    return t;
}

QString TagesdateiName(const QDate &tag)
{
    return tag.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".ter");
}

QString TagesdateiDatum(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {};
    return name.mid(8, 2) + QLatin1Char('.') + name.mid(5, 2) + QLatin1Char('.') + name.mid(0, 4);
}

QDate TagesdateiTag(const QString &name)
{
    return QDate::fromString(TagesdateiDatum(QFileInfo(name).fileName()), QStringLiteral("dd.MM.yyyy"));
}

std::optional<QStringList> TagesdateiLesen(const QString &pfad)
{
    const std::optional<QString> text = platform::readTextFile(pfad);
    if (!text)
        return std::nullopt;
    return platform::textLines(*text);
}

bool IstEintrag(const QString &zeile)
{
    return zeile.trimmed().size() > 5;
}

bool EintragOffen(const QString &zeile)
{
    return IstEintrag(zeile) && zeile.at(5) != QLatin1Char('1');
}

bool TagOffen(const QString &pfad)
{
    const QStringList zeilen = TagesdateiLesen(pfad).value_or(QStringList());
    return std::any_of(zeilen.cbegin(), zeilen.cend(), EintragOffen);
}

bool TagesdateiVorhanden(const QDate &tag)
{
    return QFileInfo(base() + TagesdateiName(tag)).isFile();
}

std::optional<QStringList> TerminlisteEinlesen(int ansicht, Alterung *bericht)
{
    Alterung leer;
    Alterung &bewegt = bericht ? *bericht : leer;
    TerminWerte &w = Termine();
    const QString b = base();
    if (!QFileInfo(b).isDir())
        return std::nullopt; // an unreachable share: the list stays as it is
    const QString archiv = archivOrdner();
    QDir().mkpath(archiv);
    const QString alt = altOrdner();
    switch (ansicht) {
    case 1: w.Terminordner = alt; break;
    case 2: w.Terminordner = archiv; break;
    default: w.Terminordner = b; break;
    }
    const QDate heute = platform::today();
    QStringList namen;
    for (const QString &name : tagesdateien(w.Terminordner)) {
        const QDate tag = TagesdateiTag(name);
        if (!tag.isValid())
            continue;
        const QString pfad = w.Terminordner + name;
        if (ansicht != 2 && tag < heute.addDays(-365)) {
            verschieben(pfad, archiv);
            bewegt.nachArchiv << name;
            continue;
        }
        if (ansicht == 0 && tag < heute) {
            OffeneInToDoUebernehmen(pfad);
            verschieben(pfad, alt);
            bewegt.nachAlt << name;
            continue;
        }
        if (ansicht == 1 && tag >= heute) {
            verschieben(pfad, b);
            bewegt.zurueck << name;
            continue;
        }
        namen << name;
    }
    namen.sort();
    return namen;
}

void OffeneInToDoUebernehmen(const QString &tagesdatei)
{
    const std::optional<QStringList> tag = TagesdateiLesen(tagesdatei);
    if (!tag)
        return;
    const QString tagName = QFileInfo(tagesdatei).completeBaseName();
    QStringList neu;
    for (const QString &z : *tag) {
        if (EintragOffen(z))
            neu << tagName + QLatin1Char(' ') + z.left(5) + QStringLiteral("0 ") + z.mid(7);
    }
    if (neu.isEmpty())
        return;
    const QString datei = Termine().ToDoDatei.isEmpty() ? base() + QStringLiteral("ToDoList.ini") : Termine().ToDoDatei;
    Dateisperre sperre(datei);
    QStringList zeilen = toDoDateizeilen(datei);
    QSet<QString> vorhanden;
    for (const QString &z : std::as_const(zeilen))
        vorhanden.insert(toDoSchluessel(z));
    bool geaendert = false;
    for (const QString &z : std::as_const(neu)) {
        if (vorhanden.contains(toDoSchluessel(z)))
            continue;
        zeilen << z;
        vorhanden.insert(toDoSchluessel(z));
        geaendert = true;
    }
    if (geaendert)
        platform::writeTextLines(datei, zeilen);
}

QString TagesText(const QString &name, bool nurErste)
{
    const QDate tag = TagesdateiTag(name);
    QString kopf = QStringLiteral(" ");
    if (tag.isValid())
        kopf += kWochentage[tag.dayOfWeek() - 1];
    kopf += QStringLiteral(". ") + TagesdateiDatum(name).left(6) + QStringLiteral("  ");
    QString text;
    const std::optional<QStringList> zeilen = TagesdateiLesen(Termine().Terminordner + name);
    for (const QString &z : zeilen.value_or(QStringList())) {
        if (z.size() <= 6)
            continue;
        if (nurErste)
            return kopf + z.mid(7);
        QString ohneStatus = z;
        ohneStatus[5] = QLatin1Char(' ');
        text += ohneStatus + QStringLiteral("\r\n") + QString(13, QLatin1Char(' '));
    }
    return kopf + text;
}

Tagesspeicherung TagesblattSpeichern(const QList<Tageszeile> &zeilen)
{
    QStringList meine;
    for (const Tageszeile &z : zeilen) {
        const QString text = Einzeilig(z.text);
        if (text.trimmed().isEmpty())
            continue;
        const QString status = z.status.trimmed().isEmpty() ? QStringLiteral("0") : z.status.trimmed();
        meine << z.zeit.trimmed() + status + QLatin1Char(' ') + text;
    }
    return tagSpeichern(Termine().Tagesdatei, sortiert(meine));
}

bool TagesdateiSchreiben()
{
    return tagSpeichern(Termine().Tagesdatei, sortiert(Termine().Tageszeilen)) != Tagesspeicherung::Fehler;
}

QList<Tageszeile> TagesblattZeilen(const QStringList &vorlage, const QStringList &tag, int *ersteZeile)
{
    QList<Tageszeile> reihen;
    for (const QString &z : vorlage)
        reihen.append({z.trimmed(), {}, {}});
    auto zeileVon = [&](const QString &zeit) {
        for (int i = 0; i < reihen.size(); ++i) {
            if (reihen.at(i).zeit == zeit)
                return i;
        }
        return -1;
    };
    QString ersteZeit;
    for (const QString &roh : tag) {
        const QString z = roh.trimmed();
        if (z.size() < 5)
            continue;
        const QString zeit = z.left(5).trimmed();
        if (zeit.isEmpty())
            continue;
        const int r = zeileVon(zeit);
        if (r >= 0) {
            if (z.size() < 8)
                continue;
            reihen[r].text = z.mid(7, 255);
            reihen[r].status = z.mid(5, 1);
            if (ersteZeit.isEmpty())
                ersteZeit = zeit;
            continue;
        }
        Tageszeile neu{zeit, z.mid(7, 255).trimmed(), z.size() >= 6 ? z.mid(5, 1) : QString()};
        int i = reihen.size();
        reihen.append(neu);
        while (i > 0 && zeit < reihen.at(i - 1).zeit) {
            reihen[i] = reihen.at(i - 1);
            --i;
        }
        reihen[i] = neu;
    }
    if (ersteZeile)
        *ersteZeile = ersteZeit.isEmpty() ? -1 : zeileVon(ersteZeit);
    return reihen;
}

bool TagesdateiLaden()
{
    TerminWerte &w = Termine();
    const std::optional<QStringList> zeilen = QFileInfo(w.Tagesdatei).isFile() ? TagesdateiLesen(w.Tagesdatei)
                                                                               : std::nullopt;
    w.TagesbasisDatei = w.Tagesdatei;
    w.Tagesbasis = zeilen.value_or(QStringList());
    w.Tageszeilen = zeilen ? sortiert(*zeilen) : Vorlagezeiten();
    return zeilen.has_value();
}

QList<ToDoZeile> ToDoListeLaden(QStringList *basis)
{
    TerminWerte &w = Termine();
    QStringList &b = basis ? *basis : w.ToDoBasis;
    QList<ToDoZeile> zeilen;
    b.clear();
    for (const QString &z : toDoDateizeilen(w.ToDoDatei)) {
        zeilen << toDoAusZeile(z);
        b << toDoZeile(zeilen.last());
    }
    return zeilen;
}

QList<ToDoZeile> ToDoBlattSave(const QList<ToDoZeile> &zeilen, QStringList *basis)
{
    TerminWerte &w = Termine();
    QStringList &b = basis ? *basis : w.ToDoBasis;
    QStringList meine;
    for (const ToDoZeile &z : zeilen) {
        if (!z.text.trimmed().isEmpty())
            meine << toDoZeile(z);
    }
    QStringList ergebnis;
    {
        Dateisperre sperre(w.ToDoDatei);
        QStringList platte;
        for (const QString &z : toDoDateizeilen(w.ToDoDatei))
            platte << toDoZeile(toDoAusZeile(z));
        ergebnis = toDoZusammenfuehren(b, meine, platte);
        if (!platform::writeTextLines(w.ToDoDatei, ergebnis))
            return zeilen;
    }
    b = ergebnis;
    QList<ToDoZeile> neu;
    for (const QString &z : std::as_const(ergebnis))
        neu << toDoAusZeile(z);
    return neu;
}

bool ToDoErledigtInTagesdatei(const QString &stempel)
{
    if (stempel.size() < 10)
        return false;
    const QString datei = altOrdner() + stempel.left(10) + QStringLiteral(".ter");
    if (!QFileInfo::exists(datei) || stempel.size() < 16)
        return false;
    const QString zeit = stempel.mid(11, 5);
    return tagUmschreiben(datei, [&](QStringList &zeilen) {
        for (QString &z : zeilen) {
            if (z.size() > 4 && z.left(5) == zeit) {
                if (z.size() == 5)
                    z += QLatin1Char('1');
                else
                    z[5] = QLatin1Char('1');
                return true;
            }
        }
        return false;
    });
}

QStringList ToDoDruckzeilen()
{
    QStringList zeilen;
    for (const QString &z : toDoDateizeilen(Termine().ToDoDatei)) {
        if (z.size() <= 16 || z.at(16) == QLatin1Char('1'))
            continue;
        zeilen << z.mid(18, 255);
    }
    return zeilen;
}

void TageErledigtSetzen(const QStringList &dateien)
{
    if (dateien.isEmpty())
        return;
    const QChar status = TagOffen(dateien.first()) ? QLatin1Char('1') : QLatin1Char('0');
    for (const QString &datei : dateien) {
        tagUmschreiben(datei, [&](QStringList &zeilen) {
            for (QString &z : zeilen) {
                if (IstEintrag(z))
                    z[5] = status;
            }
            return true;
        });
    }
    Termine().GeladenesDatum = Termine().GeladenesDatum.addDays(-1);
}

int TermineUpdaten(const QString &ordner, const std::function<void(const QString &)> &fortschritt)
{
    const QString o = PfadNormieren(ordner, true);
    int anzahl = 0;
    for (const QString &name : tagesdateien(o)) {
        if (fortschritt)
            fortschritt(name);
        const QString pfad = o + name;
        const bool geschrieben = tagUmschreiben(pfad, [](QStringList &zeilen) {
            const QChar status = std::any_of(zeilen.cbegin(), zeilen.cend(), EintragOffen) ? QLatin1Char('0')
                                                                                           : QLatin1Char('1');
            QStringList neu;
            for (QString z : std::as_const(zeilen)) {
                if (!IstEintrag(z))
                    continue;
                // Lines that carry their own state already keep it.
                if (z.at(5) != QLatin1Char('0') && z.at(5) != QLatin1Char('1'))
                    z[5] = status;
                neu << z;
            }
            const bool geaendert = neu != zeilen;
            zeilen = neu;
            return geaendert;
        });
        if (geschrieben)
            ++anzahl;
    }
    return anzahl;
}

bool MorgenErinnerung(const QString &praefix)
{
    QString text = praefix;
    const QString datei = base() + TagesdateiName(platform::today().addDays(1));
    for (const QString &z : TagesdateiLesen(datei).value_or(QStringList())) {
        if (z.size() > 7 && z.at(5) == QLatin1Char('0'))
            text += QLatin1Char('\n') + z.left(5) + QLatin1Char(' ') + z.mid(6);
    }
    text = text.trimmed();
    if (text.isEmpty())
        return true;
    FensterNachVorne();
    return platform::frage(QStringLiteral("Vergessen Sie Morgen Ihre Termine nicht!\n") + text,
                           platform::MessageKind::Information, platform::Button::Ok | platform::Button::Cancel)
        == platform::Button::Ok;
}

namespace {
bool kalenderVorhanden(const QString &folge)
{
    const QString name = QStringLiteral("Kalender");
    if (!ProgrammPfad(name).isEmpty())
        return true;
    platform::meldung(QStringLiteral("Der Jahreskalender \"Kalender\" ist nicht installiert; ") + folge
                          + QStringLiteral("\n\n") + InstallationsMeldung(name),
                      platform::MessageKind::Information);
    return false;
}
} // namespace

bool KalenderStarten(const QStringList &argumente)
{
    if (!kalenderVorhanden(QStringLiteral("er kann daher nicht gestartet werden.")))
        return false;
    return GeschwisterStarten(QStringLiteral("Kalender"), argumente);
}

std::optional<QDate> KalenderDatumWaehlen(const QDate &start)
{
    const QString name = QStringLiteral("Kalender");
    if (!kalenderVorhanden(QStringLiteral("ein Datum kann daher nicht aus dem Kalender übernommen werden.")))
        return std::nullopt;
    const QString antwort = GeschwisterAufrufen(name, {start.toString(QStringLiteral("dd.MM.yyyy"))}).trimmed();
    if (antwort.isEmpty())
        return std::nullopt;
    const QDate tag = QDate::fromString(antwort.left(10), QStringLiteral("dd.MM.yyyy"));
    if (!tag.isValid())
        return std::nullopt;
    return tag;
}

std::optional<QDate> KalenderDatumHolen()
{
    TerminWerte &w = Termine();
    const std::optional<QDate> tag = KalenderDatumWaehlen(w.GewaehltesDatum.date());
    if (tag)
        w.GewaehltesDatum = QDateTime(*tag, QTime(0, 0));
    return tag;
}

QString DiffText(const QDate &beginn, const QDate &ende, const QDate &heute)
{
    const qint64 d = beginn.daysTo(ende);
    const bool bereich = d > 0;
    const qint64 n = bereich ? d + 1 : qAbs(heute.daysTo(beginn));
    return (bereich ? QStringLiteral("Mark.  ") : QStringLiteral("Diff.  ")) + QString::number(n)
        + QStringLiteral(" Tage / ") + QString::number(n / 7) + QStringLiteral(" Wo. ") + QString::number(n % 7)
        + QStringLiteral(" Tage");
}

QList<int> AuswahlFuerZeitraum(const QStringList &namen, const QDate &beginn, const QDate &ende,
                               const QString &tagesdatei)
{
    QList<int> auswahl;
    const QString aktuell = QFileInfo(tagesdatei).fileName();
    for (int i = 0; i < namen.size(); ++i) {
        if (beginn != ende) {
            const QDate tag = TagesdateiTag(namen.at(i));
            if (tag.isValid() && tag >= qMin(beginn, ende) && tag <= qMax(beginn, ende))
                auswahl << i;
        } else if (namen.at(i) == aktuell) {
            auswahl << i;
        }
    }
    return auswahl;
}

QStringList TerminlisteDruckzeilen(const QStringList &namen, bool alle)
{
    QStringList zeilen;
    for (const QString &name : namen) {
        const QString pfad = Termine().Terminordner + name;
        if (!QFileInfo::exists(pfad) || (!alle && !TagOffen(pfad)))
            continue;
        zeilen << TagesText(name, false);
    }
    return zeilen;
}
