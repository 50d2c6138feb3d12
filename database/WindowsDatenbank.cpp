#include "WindowsDatenbank.h"

#include "Clock.h"
#include "DatenbankPfade.h"
#include "EngineError.h"
#include "M_Operation.h"
#include "M_Umwandlung.h"
#include "ParadoxKopf.h"
#include "TabellenUebernahme.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Companion files of the old engine (memos, indexes, family and validity files, locks);
// the engine's tables need none of them.
bool istBegleitdatei(const QFileInfo &info)
{
    static const QRegularExpression endungen(QStringLiteral("^(mb|px|tv|fam|val|[xy][0-9a-g][0-9a-f]|[xy]g[0-9a-f]|lck|net)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return endungen.match(info.suffix()).hasMatch();
}

bool istTabelle(const QFileInfo &info)
{
    return info.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0;
}

QString unterordnerOhneFall(const QString &ordner, const QString &name)
{
    for (const QString &eintrag : QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return ordner + eintrag + QLatin1Char('/');
    }
    return {};
}

QString elternOrdner(const QString &ordner)
{
    QDir dir(ordner);
    dir.cdUp();
    return PfadNormieren(dir.absolutePath(), true);
}

class Kopierer
{
public:
    explicit Kopierer(WindowsUebernahme &e)
        : m_e(e)
    {
    }

    // Copies `quelle` into `ziel` with everything below it. With sichern an existing file of
    // the target is kept as "_sicherung-" copy before it is replaced.
    void ordner(const QString &quelle, const QString &ziel, bool sichern, int tiefe = 0)
    {
        QDir().mkpath(ziel);
        const QDir dir(quelle);
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (info.isDir()) {
                // Copies made by the suite itself are not taken along.
                if (tiefe == 0 && info.fileName().startsWith(QLatin1String("_sicherungs_kopie"), Qt::CaseInsensitive))
                    continue;
                ordner(info.filePath(), ziel + info.fileName() + QLatin1Char('/'), sichern, tiefe + 1);
            } else if (!istBegleitdatei(info)) {
                datei(info, ziel + info.fileName(), sichern);
            }
        }
    }

    void datei(const QFileInfo &quelle, const QString &ziel, bool sichern)
    {
        if (sichern && QFileInfo::exists(ziel) && !sicherungAnlegen(ziel))
            return;
        if (istTabelle(quelle) && paradox::IstParadoxDatei(quelle.filePath())) {
            const paradox::Uebernahmeergebnis u = paradox::TabelleUebernehmen(quelle.filePath(), ziel);
            m_e.bericht += u.warnungen;
            if (!u.ok) {
                m_e.bericht.append(QStringLiteral("Fehler: ") + u.fehler);
                ++m_fehler;
                return;
            }
            m_e.bericht.append(QStringLiteral("%1: %2 Datensätze").arg(relativ(ziel)).arg(u.saetze));
            return;
        }
        QFile::remove(ziel);
        if (QFile::copy(quelle.filePath(), ziel)) {
            ++m_kopiert;
        } else {
            m_e.bericht.append(QStringLiteral("Fehler: \"%1\" konnte nicht kopiert werden.").arg(quelle.filePath()));
            ++m_fehler;
        }
    }

    void setBasis(const QString &basis) { m_basis = basis; }
    int kopiert() const { return m_kopiert; }
    int fehler() const { return m_fehler; }

private:
    bool sicherungAnlegen(const QString &ziel)
    {
        const QFileInfo info(ziel);
        const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        const QString sicherung = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_sicherung-")
            + platform::now().toString(QStringLiteral("yyyy-MM-dd")) + endung;
        QFile::remove(sicherung);
        if (!QFile::copy(ziel, sicherung)) {
            m_e.bericht.append(QStringLiteral("Fehler: \"%1\" konnte nicht gesichert werden und bleibt, wie es war.").arg(ziel));
            ++m_fehler;
            return false;
        }
        m_e.bericht.append(QStringLiteral("%1 ersetzt, die bisherige Datei liegt in %2").arg(relativ(ziel), QFileInfo(sicherung).fileName()));
        return true;
    }

    QString relativ(const QString &pfad) const
    {
        return m_basis.isEmpty() ? pfad : QDir(m_basis).relativeFilePath(pfad);
    }

    WindowsUebernahme &m_e;
    QString m_basis;
    int m_kopiert = 0;
    int m_fehler = 0;
};

} // namespace

QString WindowsHaupttabelle(const QString &ordner)
{
    QStringList kandidaten;
    const QDir dir(ordner);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (istTabelle(info) && !IstReservierterTabellenname(info.fileName()) && paradox::IstParadoxDatei(info.filePath()))
            kandidaten.append(info.fileName());
    }
    for (const QString &datei : std::as_const(kandidaten)) {
        const QString unter = QFileInfo(datei).completeBaseName() + QStringLiteral("_unter.db");
        if (QFileInfo::exists(engine::resolveTableFile(dir.absolutePath() + QLatin1Char('/'), unter)))
            return datei;
    }
    return kandidaten.size() == 1 ? kandidaten.first() : QString();
}

WindowsUebernahme WindowsDatenbankUebernehmen(const QString &quellOrdner, const QString &zielOrdner)
{
    WindowsUebernahme e;
    const QString quelle = PfadNormieren(QFileInfo(quellOrdner).absoluteFilePath(), true);
    const QString ziel = PfadNormieren(QFileInfo(zielOrdner).absoluteFilePath(), true);
    if (!QFileInfo(quelle).isDir()) {
        e.fehler = QStringLiteral("Der Ordner \"%1\" ist nicht vorhanden.").arg(quelle);
        return e;
    }
    e.haupttabelle = WindowsHaupttabelle(quelle);
    if (e.haupttabelle.isEmpty()) {
        e.fehler = QStringLiteral("Im Ordner \"%1\" wurde keine Haupttabelle einer Windows-Datenbank gefunden.").arg(quelle);
        return e;
    }
    if (quelle == ziel || ziel.startsWith(quelle)) {
        e.fehler = QStringLiteral("Der Zielordner \"%1\" darf nicht im Ordner der Windows-Datenbank liegen.").arg(ziel);
        return e;
    }
    if (!QDir().mkpath(ziel)) {
        e.fehler = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ziel);
        return e;
    }

    Kopierer kopierer(e);
    kopierer.setBasis(ziel);
    kopierer.ordner(quelle, ziel, false);
    // The shared data of the database root: system tables and lookup lists.
    const QString gemeinsam = QStringLiteral("_gemeinsame_daten/");
    const QString quelleGemeinsam = unterordnerOhneFall(elternOrdner(quelle), QStringLiteral("_gemeinsame_daten"));
    if (!quelleGemeinsam.isEmpty()) {
        kopierer.setBasis(elternOrdner(ziel));
        kopierer.ordner(quelleGemeinsam, elternOrdner(ziel) + gemeinsam, true);
    }
    e.bericht.append(QStringLiteral("%1 weitere Dateien kopiert.").arg(kopierer.kopiert()));

    const QString haupt = ziel + e.haupttabelle;
    try {
        e.satzgroesse = engine::Table(haupt).recordSize();
    } catch (const engine::EngineError &fehler) {
        e.fehler = fehler.message();
        return e;
    }
    e.bericht.append(e.satzgroesse == kAktuelleSatzgroesse
                         ? QStringLiteral("Haupttabelle %1: Satzgröße %2 (aktuell).").arg(e.haupttabelle).arg(e.satzgroesse)
                         : QStringLiteral("Haupttabelle %1: Satzgröße %2, sie wird beim ersten Öffnen umgewandelt.")
                               .arg(e.haupttabelle)
                               .arg(e.satzgroesse));
    DatenbankVerknuepfungAnlegen(DatenbankPfadeErmitteln(ziel, e.haupttabelle, Programmschluessel()));
    e.ok = kopierer.fehler() == 0;
    if (!e.ok)
        e.fehler = QStringLiteral("Nicht alles konnte übernommen werden (%1 Fehler).").arg(kopierer.fehler());
    return e;
}
