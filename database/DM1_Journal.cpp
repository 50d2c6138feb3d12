// The journal of an address (page 9, letter "B"): what letters, e-mails and calls enter.

#include "DM1_p.h"

#include "Clock.h"
#include "DataSet.h"
#include "M_Operation.h"
#include "Identifikation.h"

using engine::DataSet;

bool TDM::JournalEingeschaltet(JournalArt art)
{
    const char *name = art == JournalArt::Email ? "FortlaufendMail"
        : art == JournalArt::Dokument          ? "FortlaufendDok"
                                               : "FortlaufendAnruf";
    return dm::istWahr(BenutzerWertLesen(QLatin1String(name), QStringLiteral("N")), false);
}

bool TDM::JournalEintrag(const QString &aktion, const QString &detail)
{
    if (!Table1->isActive() || Table1->isEmpty() || m_ordner.isEmpty())
        return false;
    const QString besitzer = Table1->asString(QStringLiteral("ID_0"));
    // The control record is nobody's address.
    if (besitzer.trimmed().isEmpty() || Table1->asString(QStringLiteral("Satztyp")) == QLatin1String("#"))
        return false;
    // A view of its own: the window's sub-record views keep their page, filter and edits.
    const QDateTime jetzt = platform::now();
    try {
        DataSet journal(m_ordner, AktuelleDatenbank().unterTabelle);
        KennungEindeutig(journal);
        journal.open();
        journal.append();
        journal.setString(QStringLiteral("ID_0"), NeueIdentifikation());
        journal.setString(QStringLiteral("ID_1"), besitzer);
        journal.setString(QStringLiteral("ID_A"), NeueIdentifikation());
        journal.setString(QStringLiteral("ID_U"), QStringLiteral("B"));
        journal.setDateTime(QStringLiteral("Datum"), jetzt);
        journal.setString(QStringLiteral("Bezeichnung"),
                          aktion + QStringLiteral(", ") + Computername() + QStringLiteral(", ") + Benutzername());
        journal.setString(QStringLiteral("Sonstiges"), detail);
        journal.setDateTime(QStringLiteral("Erstellt"), jetzt);
        journal.setDateTime(QStringLiteral("Geaendert"), jetzt);
        journal.setBoolean(QStringLiteral("ID_SKey"), false);
        journal.post();
    } catch (const engine::EngineError &) {
        return false;
    }
    protokollieren(QStringLiteral("US erstellen"));
    if (m_seite == 9 && TableU->isActive() && !TableU->isEditing())
        TableU->refresh();
    return true;
}
