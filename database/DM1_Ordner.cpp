// The edit confirmation and the move of a person folder when its name changes.

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"
#include "M_SatzRegeln.h"
#include "UserInteraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using platform::Button;
using platform::MessageKind;

namespace {

// Copies every file and sub-folder; true only when every file arrived with its size.
bool ordnerKopieren(const QString &quelle, const QString &ziel)
{
    if (!QDir().mkpath(ziel))
        return false;
    QDirIterator it(quelle, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir basis(quelle);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString zielPfad = QDir(ziel).filePath(basis.relativeFilePath(info.filePath()));
        if (info.isDir()) {
            if (!QDir().mkpath(zielPfad))
                return false;
            continue;
        }
        if (!QFile::copy(info.filePath(), zielPfad) || QFileInfo(zielPfad).size() != info.size())
            return false;
    }
    return true;
}

} // namespace

bool TDM::DatenAktualisieren(engine::DataSet &ansicht)
{
    if (m_benutzerBearbeitet && ansicht.isModified()) {
        m_benutzerBearbeitet = false;
        const QString frage = AenderungSpeichernFrage(dm::suchbegriff(6, ansicht));
        if (platform::frage(frage, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
            throw engine::Abort();
    }
    if (&ansicht != Table1.get())
        return true;
    QString neuerName = dm::suchbegriff(6, ansicht);
    if (neuerName.isEmpty())
        neuerName = QStringLiteral("_Neuer_PersonenOdner");
    PersonenordnerVerschieben(ansicht, neuerName);
    d->alterOrdnerName = neuerName;
    m_benutzerBearbeitet = false;
    return true;
}

void TDM::PersonenordnerVerschieben(engine::DataSet &ansicht, const QString &neuerName)
{
    const QString alterName = d->alterOrdnerName;
    if (ansicht.state() != engine::DataSetState::Edit || !ansicht.isModified())
        return;
    if (alterName.compare(neuerName, Qt::CaseInsensitive) == 0 || alterName == QLatin1String("\\-\\"))
        return;
    const QString dokumente = AktuelleDatenbank().dokumenteOrdner;
    const QString alt = QDir::cleanPath(dokumente + alterName);
    const QString neu = QDir::cleanPath(dokumente + neuerName);
    if (dokumente.isEmpty() || QFileInfo::exists(neu) || !QFileInfo(alt).isDir())
        return;

    if (platform::frage(OrdnerKopierenFrage(neu, alt), MessageKind::Confirmation, Button::Ok | Button::Cancel)
        != Button::Ok)
        throw engine::Abort();

    bool kopiert = ordnerKopieren(alt, neu);
    if (!kopiert) {
        QDir(neu).removeRecursively(); // only what this attempt created: the folder was new
        if (platform::frage(OrdnerNichtKopiertFrage(alt, neu, false), MessageKind::Warning, Button::Yes | Button::No)
            == Button::Yes) {
            kopiert = ordnerKopieren(alt, neu);
            if (!kopiert) {
                QDir(neu).removeRecursively();
                if (platform::frage(OrdnerNichtKopiertFrage(alt, neu, true), MessageKind::Warning,
                                    Button::Yes | Button::No)
                    == Button::Yes)
                    beobachter().ordnerZeigen(alt);
            }
        } else {
            beobachter().ordnerZeigen(alt);
        }
    }
    if (!kopiert)
        throw engine::Abort(); // the record keeps the name of the folder that still exists

    // The old folder goes once the record with the new name is stored; when the change is not
    // stored the copy goes instead, so that the record and its folder never disagree.
    const auto altLoeschen = [this, alt] {
        if (!QDir(alt).removeRecursively()
            && platform::frage(OrdnerNichtGeloeschtFrage(alt), MessageKind::Warning, Button::Yes | Button::No)
                == Button::Yes)
            beobachter().ordnerZeigen(alt);
    };
    if (!d->buchung) {
        altLoeschen();
        return;
    }
    d->buchung->nachAbschluss(altLoeschen);
    d->buchung->nachRuecknahme([this, neu, alterName] {
        QDir(neu).removeRecursively();
        d->alterOrdnerName = alterName;
    });
}
