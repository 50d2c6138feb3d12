#include "Update2004.h"

#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "Identifikation.h"
#include "M_Operation.h"
#include "M_Tabelle.h"
#include "M_Umwandlung.h"
#include "Quelltabelle.h"
#include "Schema.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

enum class Art { Haupt, Unter, Notizen };

// The fields the rebuild takes from a source row by name.
void gleichnamigeFelder(engine::DataSet &neu, const paradox::Satz &alt)
{
    for (const engine::FieldDef &feld : alt.felder()) {
        if (!neu.hasField(feld.name))
            continue;
        const QVariant wert = alt.wert(feld.name);
        const engine::FieldType ziel = neu.fieldDef(feld.name).type;
        const bool datum = ziel == engine::FieldType::Timestamp || ziel == engine::FieldType::Date;
        if (datum && wert.isNull())
            continue;
        if (neu.fieldDef(feld.name).isText())
            neu.setString(feld.name, alt.text(feld.name));
        else
            neu.setValue(feld.name, wert);
    }
}

// Rebuilds one table through `neu` in the private folder. Returns -1 when the source could
// not be read, otherwise the rows written (the table is replaced only when there were rows).
int tabelleNeuAufbauen(TDM &dm, const QString &quellPfad, const QString &privat, const QString &neuName,
                       const Tabellenschema &schema, Art art)
{
    paradox::Quelltabelle quelle;
    QString fehler;
    if (!quelle.oeffnen(quellPfad, &fehler)) {
        platform::meldung(fehler, platform::MessageKind::Error);
        return -1;
    }
    const QString neuPfad = privat + neuName;
    TabellenDateienLoeschen(neuPfad);
    TabelleAnlegen(neuPfad, schema);
    engine::DataSet neu(privat, neuName);
    if (art == Art::Haupt)
        dm.HauptsatzRegelnAnbinden(neu, true);
    neu.open();
    int geschrieben = 0;
    for (int i = 0; i < quelle.anzahl(); ++i) {
        paradox::Satz alt;
        try {
            if (!quelle.satz(i, &alt, &fehler))
                throw engine::EngineError(fehler);
            neu.append();
            if (art != Art::Haupt) {
                neu.setString(QStringLiteral("ID_0"), NeueIdentifikation());
                neu.setDateTime(QStringLiteral("Erstellt"), platform::now());
                neu.setBoolean(QStringLiteral("ID_SKey"), false);
            }
            if (neu.hasField(QStringLiteral("MR_TA")))
                neu.setBoolean(QStringLiteral("MR_TA"), false);
            gleichnamigeFelder(neu, alt);
            if (art != Art::Notizen && alt.hat(QStringLiteral("Vermerk")))
                neu.setString(QStringLiteral("Notizen"), alt.text(QStringLiteral("Vermerk")));
            if (art == Art::Unter && neu.isNull(QStringLiteral("Datum")))
                neu.setDateTime(QStringLiteral("Datum"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            if (neu.asString(QStringLiteral("ID_0")).trimmed().isEmpty())
                neu.setString(QStringLiteral("ID_0"), NeueIdentifikation());
            neu.post();
            ++geschrieben;
        } catch (const engine::EngineError &e) {
            if (neu.isEditing())
                neu.cancel();
            platform::meldung(QStringLiteral("Datensatz %1 von \"%2\": %3").arg(i + 1).arg(quellPfad, e.message()),
                              platform::MessageKind::Error);
        } catch (const engine::Abort &) {
            if (neu.isEditing())
                neu.cancel();
        }
    }
    neu.close();
    quelle.schliessen();
    if (geschrieben > 0) {
        // The old table (with its memo, index and family files) gives way to the rebuilt one.
        TabellenDateienLoeschen(quellPfad);
        if (!QFile::copy(neuPfad, quellPfad))
            platform::meldung(QStringLiteral("Die Tabelle \"%1\" konnte nicht ersetzt werden.").arg(quellPfad),
                              platform::MessageKind::Error);
    }
    TabellenDateienLoeschen(neuPfad);
    return geschrieben;
}

} // namespace

bool MRPROUPDATE(TDM &dm, const QString &pfad)
{
    if (platform::frage(QStringLiteral("Möchten Sie ein Datenbankupdate durchgeführen lassen? "),
                        platform::MessageKind::Information, platform::Button::Yes | platform::Button::No)
        != platform::Button::Yes)
        return false;
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath() + QLatin1Char('/');
    const QString name = info.completeBaseName();
    // The work tables in a folder of this run only: another program may rebuild at the same time.
    QDir().mkpath(SpezialOrdner(QStringLiteral("TEM"), 2));
    const QTemporaryDir arbeit(SpezialOrdner(QStringLiteral("TEM"), 2) + QStringLiteral("neuaufbau-XXXXXX"));
    const QString privat = arbeit.path() + QLatin1Char('/');
    try {
        if (tabelleNeuAufbauen(dm, pfad, privat, QStringLiteral("new.db"), HaupttabelleSchema(), Art::Haupt) < 0)
            return false;
        const QString unter = engine::resolveTableFile(ordner, name + QStringLiteral("_unter.db"));
        if (tabelleNeuAufbauen(dm, unter, privat, QStringLiteral("new_unter.db"), UntertabelleSchema(), Art::Unter) < 0)
            return false;
        const QString notizen = engine::resolveTableFile(ordner, name + QStringLiteral("_notizen.db"));
        const int notizSaetze = tabelleNeuAufbauen(dm, notizen, privat, QStringLiteral("new_notizen.db"), NotizenSchema(), Art::Notizen);
        if (notizSaetze < 0)
            return false;
        for (const QString &alt : {QStringLiteral("_last.db"), QStringLiteral("_link.db"), QStringLiteral("_intern.db")})
            TabellenDateienLoeschen(engine::resolveTableFile(ordner, name + alt));
        return notizSaetze > 0;
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
}

bool Update2004Ausfuehren(TDM &dm, const QString &pfad, const QString &sicherungsOrdner, QString *fehler)
{
    const QString ordner = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    if (!DatenbankDateienSichern(ordner, sicherungsOrdner)) {
        if (fehler)
            *fehler = QStringLiteral("Die Sicherungskopie \"") + sicherungsOrdner
                + QStringLiteral("\" konnte nicht erstellt werden. Die Datenbank wurde nicht verändert.");
        return false;
    }
    MRPROUPDATE(dm, pfad);
    return true;
}
