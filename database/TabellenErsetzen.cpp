#include "TabellenErsetzen.h"

#include "EngineError.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMarkerEndung = QStringLiteral(".ersetzen");
const QString kNeuEndung = QStringLiteral(".neu");

QString ordnerVon(const QString &pfad)
{
    return QFileInfo(pfad).absolutePath() + QLatin1Char('/');
}

QString temporaerVon(const QString &ziel)
{
    return ordnerVon(ziel) + QLatin1Char('.') + QFileInfo(ziel).fileName() + kNeuEndung;
}

QString markerVon(const QString &ordner, const QString &kennung)
{
    return ordner + QLatin1Char('.') + kennung + kMarkerEndung;
}

// Data of a file (or the entries of a folder) reach the disk before the next step.
bool aufPlatte(const QString &pfad, bool ordner = false)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), ordner ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// rename(2) replaces the target in one step; QFile::rename refuses an existing target.
bool ueberschreibendUmbenennen(const QString &von, const QString &nach)
{
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

struct Paar {
    QString temporaer;
    QString ziel;
};

QList<Paar> markerLesen(const QString &marker)
{
    QList<Paar> paare;
    QFile f(marker);
    if (!f.open(QIODevice::ReadOnly))
        return paare;
    const QString ordner = ordnerVon(marker);
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        // Only names without a folder part: a marker never moves files elsewhere.
        if (teile.size() != 2 || teile.at(0).contains('/') || teile.at(1).contains('/') || teile.at(1).isEmpty())
            continue;
        paare.append({ordner + QString::fromUtf8(teile.at(0)), ordner + QString::fromUtf8(teile.at(1))});
    }
    return paare;
}

bool umbenennenNachMarker(const QString &marker)
{
    bool ok = true;
    for (const Paar &p : markerLesen(marker)) {
        if (QFileInfo::exists(p.temporaer) && !ueberschreibendUmbenennen(p.temporaer, p.ziel))
            ok = false;
    }
    aufPlatte(ordnerVon(marker), true);
    return ok && QFile::remove(marker);
}

} // namespace

QString TabellenErsetzen(const QString &kennung, const QList<TabellenErsetzung> &ersetzungen,
                         const std::function<void(const QString &)> &schritt)
{
    if (ersetzungen.isEmpty())
        return {};
    const QString ordner = ordnerVon(ersetzungen.first().ziel);
    const auto melden = [&](const QString &text) {
        if (schritt)
            schritt(text);
    };
    for (const TabellenErsetzung &e : ersetzungen) {
        if (ordnerVon(e.ziel) != ordner)
            return QStringLiteral("Die Tabellen liegen nicht in einem Ordner: \"%1\"").arg(e.ziel);
        if (QFileInfo::exists(e.ziel + QStringLiteral("-journal")))
            return QStringLiteral("Die Tabelle \"%1\" wird gerade von einem anderen Programm geschrieben.").arg(e.ziel);
    }

    // 1. new versions beside their targets
    QStringList temporaere;
    const auto aufraeumen = [&temporaere] {
        for (const QString &t : std::as_const(temporaere))
            QFile::remove(t);
    };
    for (const TabellenErsetzung &e : ersetzungen) {
        const QString t = temporaerVon(e.ziel);
        melden(QStringLiteral("Kopie: ") + QFileInfo(e.ziel).fileName());
        temporaere.append(t);
        try {
            engine::Table(e.quelle).backupTo(t);
        } catch (const engine::EngineError &fehler) {
            aufraeumen();
            return fehler.message();
        }
        if (!aufPlatte(t)) {
            aufraeumen();
            return QStringLiteral("Die Kopie \"%1\" kann nicht gesichert werden.").arg(t);
        }
    }

    // 2. the commit point
    const QString marker = markerVon(ordner, kennung);
    {
        QSaveFile out(marker);
        if (!out.open(QIODevice::WriteOnly)) {
            aufraeumen();
            return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(marker);
        }
        for (const TabellenErsetzung &e : ersetzungen)
            out.write((QFileInfo(temporaerVon(e.ziel)).fileName() + QLatin1Char('\t') + QFileInfo(e.ziel).fileName()
                       + QLatin1Char('\n'))
                          .toUtf8());
        if (!out.commit()) {
            aufraeumen();
            return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(marker);
        }
    }
    aufPlatte(marker);
    aufPlatte(ordner, true);

    // 3. and 4.
    for (const TabellenErsetzung &e : ersetzungen) {
        melden(QStringLiteral("Ersetzt: ") + QFileInfo(e.ziel).fileName());
        if (!ueberschreibendUmbenennen(temporaerVon(e.ziel), e.ziel)) {
            // The marker stays: the next opening finishes the job.
            return QStringLiteral("Die Tabelle \"%1\" kann nicht ersetzt werden.").arg(e.ziel);
        }
    }
    aufPlatte(ordner, true);
    QFile::remove(marker);
    return {};
}

bool ErsetzenAbschliessen(const QString &ordner)
{
    const QDir dir(ordner);
    if (!dir.exists())
        return false;
    bool gefunden = false;
    const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System;
    QStringList offen; // copies a marker still needs (a rename failed)
    for (const QString &name : dir.entryList({QStringLiteral(".*") + kMarkerEndung}, filter)) {
        gefunden = true;
        const QString marker = dir.filePath(name);
        if (!umbenennenNachMarker(marker))
            for (const Paar &p : markerLesen(marker))
                offen.append(p.temporaer);
    }
    // Copies of a replacement that never reached its commit point.
    const QStringList muster{QStringLiteral(".*") + kNeuEndung,
                             QStringLiteral(".*") + kNeuEndung + QStringLiteral(".teil")};
    for (const QString &name : dir.entryList(muster, filter)) {
        if (offen.contains(dir.filePath(name)))
            continue;
        gefunden = true;
        QFile::remove(dir.filePath(name));
    }
    return gefunden;
}
