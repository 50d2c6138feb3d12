// Creating, checking, converting and opening the current database.

#include "DM1.h"
#include "DM1_p.h"

#include "BatchCopy.h"
#include "DMNeueDatenbank.h"
#include "DataSet.h"
#include "M_LogDatei.h"
#include "M_Ostral_Start.h"
#include "M_Operation.h"
#include "M_Tabelle.h"
#include "M_Umwandlung.h"
#include "ParadoxKopf.h"
#include "Update2004.h"
#include "Query.h"
#include "Schema.h"
#include "Session.h"
#include "TabellenErsetzen.h"
#include "Table.h"
#include "Clock.h"
#include "FileLock.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

using platform::Button;
using platform::MessageKind;

namespace {

QString dateiPfad(const QString &ordner, const QString &datei)
{
    return engine::resolveTableFile(ordner, datei);
}

bool dateiVorhanden(const QString &ordner, const QString &datei)
{
    return QFileInfo::exists(dateiPfad(ordner, datei));
}

// A table of another engine, such as the Windows generation's Paradox files, which the
// update program reads; an empty file is no table of any engine.
bool fremdesFormat(const QString &pfad)
{
    return QFileInfo(pfad).size() > 0 && paradox::IstParadoxDatei(pfad);
}

// Record size of a table file; -1 when it is missing or in another engine's format. A file
// that cannot be read for another reason (locked, damaged, read-protected) throws: that is
// no question of its structure.
int satzgroesseVon(const QString &pfad)
{
    engine::Table t(pfad);
    if (!t.exists())
        return -1;
    try {
        return t.recordSize();
    } catch (const engine::EngineError &) {
        if (fremdesFormat(pfad))
            return -1;
        throw;
    }
}

QString nichtGeoeffnet(const QString &vorne, const QString &pfad, const QString &grund)
{
    QString text = vorne + pfad + QStringLiteral(" konnte nicht geöffnet werden!");
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    return text;
}

QString elternOrdner(const QString &ordner)
{
    QDir dir(ordner);
    dir.cdUp();
    return PfadNormieren(dir.absolutePath(), true);
}

} // namespace

// --- New database and open dialog ------------------------------------------------------

bool TDM::Neu()
{
    QString wurzel = m_ordner.isEmpty() ? QString() : elternOrdner(m_ordner);
    QString name = QStringLiteral("neue_adressen");
    // The dialog keeps itself open until the name is allowed; then the new folder exists.
    if (!beobachter().neueDatenbankDialog(wurzel, name))
        return false;
    return NeuAnlegen(NeuerDatenbankordner(wurzel, name), name);
}

bool TDM::Neu(const QString &wurzel, const QString &name)
{
    const NeueDatenbankPruefung pruefung = NeueDatenbankPruefen(wurzel, name);
    if (!pruefung.zulaessig) {
        platform::frage(pruefung.meldung, MessageKind::Information, Button::Ok);
        return false;
    }
    return NeuAnlegen(pruefung.ordner, pruefung.name);
}

bool TDM::NeuAnlegen(const QString &ordner, const QString &name)
{
    TabellenClose();
    try {
        DatenbankTabellenAnlegen(ordner, name);
    } catch (const engine::EngineError &e) {
        QDir().rmdir(ordner); // made by the check, empty again
        platform::meldung(e.message(), MessageKind::Error);
        return false;
    }
    setAktuelleDatenbank(ordner, name + QStringLiteral(".db"));
    TableOpen(false);
    return AlleOpen();
}

bool TDM::Oeffnen()
{
    const auto wahl = platform::userInteraction().chooseOpenFile(
        QStringLiteral("Datenbank öffnen..."), m_ordner, QStringLiteral("Paradox-Datenbank (*.db)|*.db"));
    if (!wahl || wahl->isEmpty())
        return false;
    const QFileInfo info(*wahl);
    setAktuelleDatenbank(info.absolutePath(), info.fileName());
    TableOpen(false);
    return AlleOpen();
}

// --- Structure check and conversion ----------------------------------------------------

void TDM::sessionVorbereiten(const QString &pfad)
{
    engine::Session &sitzung = engine::Session::instance();
    sitzung.setNetFileDir(NetzLaufwerk(pfad));
    // The suite's own table password lives scrambled in the shared user values.
    const QString gespeichert = BenutzerWertLesen(QStringLiteral("TabellenPasswort"));
    if (!gespeichert.isEmpty()) {
        const QString passwort = Verschluesseln(gespeichert, false);
        if (!sitzung.passwords().contains(passwort))
            sitzung.addPassword(passwort);
    }
}

bool TDM::RecordTest(const QString &pfad)
{
    TabellenClose();
    sessionVorbereiten(pfad);
    const auto groesseOderGrund = [&](int *groesse) {
        try {
            *groesse = satzgroesseVon(pfad);
            return true;
        } catch (const engine::EngineError &e) {
            platform::meldung(nichtGeoeffnet(QStringLiteral("Merulin-Datenbank: \""), pfad + QLatin1Char('"'), e.message()),
                              MessageKind::Error);
            return false;
        }
    };
    for (;;) {
        int groesse = -1;
        if (!groesseOderGrund(&groesse))
            return false;
        if (groesse == kAktuelleSatzgroesse)
            return true;
        platform::frage(KeineAktuelleTabelleMeldung(pfad, m_anwendungstitel, groesse),
                        MessageKind::Information, Button::Ok);
        if (groesse < 0)
            return KeineAktuelleTabelle(pfad);
        const QFileInfo info(pfad);
        const QString ordner = PfadNormieren(info.absolutePath(), true);
        const QString wurzel = elternOrdner(ordner);
        beobachter().ordnerZeigen(wurzel);
        const Umwandlungsschritt *schritt = UmwandlungsschrittFuer(groesse);
        if (!schritt)
            return KeineAktuelleTabelle(pfad);
        FensterNachVorne();
        if (platform::frage(UmwandlungsFrage(*schritt), MessageKind::Confirmation, Button::Ok | Button::Cancel)
            != Button::Ok) {
            m_beenden = true;
            beobachter().anwendungBeenden();
            return false;
        }
        const QString sicherung = wurzel
            + UmwandlungsSicherungsname(info.completeBaseName(), schritt->nummer, platform::now())
            + QLatin1Char('/');
        QString fehler;
        const bool ausgefuehrt = schritt->neuAufbau
            ? Update2004Ausfuehren(*this, pfad, sicherung, &fehler)
            : UmwandlungsschrittAusfuehren(*schritt, ordner, info.fileName(), sicherung, &fehler);
        if (!ausgefuehrt) {
            if (!fehler.isEmpty())
                platform::meldung(fehler, MessageKind::Error);
            return false;
        }
        int danach = -1;
        if (!groesseOderGrund(&danach))
            return false;
        if (danach == groesse) // a step that changed nothing would ask forever
            return KeineAktuelleTabelle(pfad);
    }
}

bool TDM::KeineAktuelleTabelle(const QString &pfad)
{
    switch (beobachter().keineAktuelleTabelle(pfad)) {
    case TDMBeobachter::Form8Wahl::Update:
        UpdateProgrammStarten(pfad, QStringLiteral("/UPDATE"));
        break;
    case TDMBeobachter::Form8Wahl::AndereOeffnen:
        Oeffnen();
        break;
    case TDMBeobachter::Form8Wahl::Neu:
        Neu();
        break;
    case TDMBeobachter::Form8Wahl::Abbrechen:
        break;
    }
    return false;
}

QString UpdateProgrammFehltText(const QString &pfad)
{
    return QStringLiteral("Das Update-Programm \"Migrano\" wurde nicht gefunden.\n"
                          "Es wird im Programmordner \"")
        + Programmpfad()
        + QStringLiteral("\" erwartet oder muss sich dort einmal registriert haben.\n\n"
                         "Die Datenbank \"")
        + pfad + QStringLiteral("\" wurde nicht verändert.");
}

bool TDM::UpdateProgrammStarten(const QString &pfad, const QString &schalter)
{
    if (ProgrammPfad(QStringLiteral("Migrano")).isEmpty()) {
        platform::meldung(UpdateProgrammFehltText(pfad), MessageKind::Warning);
        return false;
    }
    // The update program needs the database to itself.
    const bool warOffen = AlleOpen();
    TabellenClose();
    if (!GeschwisterStarten(QStringLiteral("Migrano"), {pfad, schalter})) {
        if (warOffen)
            AllesAktualisieren();
        return false;
    }
    beobachter().hauptfensterSchliessen();
    return true;
}

bool TDM::DatenbankReparieren()
{
    if (m_ordner.isEmpty() || m_datei.isEmpty())
        return false;
    return UpdateProgrammStarten(dateiPfad(m_ordner, m_datei), QStringLiteral("/REP"));
}

// --- Opening the database's tables -----------------------------------------------------

bool TDM::tabelleOeffnenGeprueft(engine::DataSet &ds, const QString &ordner, const QString &datei,
                                 const QString &schluessel)
{
    ds.setTable(ordner, datei);
    const QString pfad = dateiPfad(ordner, datei);
    engine::Table tabelle(pfad);
    if (!schluessel.isEmpty() && tabelle.primaryKey().isEmpty())
        tabelle.addPrimaryKey(schluessel);
    try {
        tabelle.checkAccess();
    } catch (const engine::EngineError &e) {
        if (e.sqliteCode() != 0)
            throw; // not a question of the password
        // As the engine's password dialog: ask once, then try with it.
        const auto passwort = platform::userInteraction().inputText(
            m_anwendungstitel, QStringLiteral("Passwort für Tabelle ") + QFileInfo(pfad).fileName() + QLatin1Char(':'),
            QString(), true);
        if (!passwort || passwort->isEmpty())
            throw;
        engine::Session::instance().addPassword(*passwort);
    }
    ds.open();
    return ds.isActive();
}

bool TDM::detailOeffnen(engine::DataSet &ds, const QString &kennung, const QString &datei, bool nachfragen,
                        const Tabellenschema &schema)
{
    const QString pfad = m_ordner + datei;
    if (!dateiVorhanden(m_ordner, datei)) {
        // A backup or local copy gets no new files: a missing deletion log stays closed.
        if (!nachfragen && AktuelleDatenbank().sicherungsModus)
            return true;
        bool anlegen = !nachfragen;
        if (nachfragen) {
            const DatenbankPfade &p = AktuelleDatenbank();
            const QString text = QStringLiteral("Tabelle: \n\"") + pfad + QStringLiteral("\"\nist nicht mehr vorhanden!\n")
                + QStringLiteral("Soll diese NEU (leer) erstellt werden [JA]?\n")
                + QStringLiteral("(Eventuell befindet sich im Datenbank-Sicherungsordner:\n") + p.sicherungsOrdner
                + QStringLiteral("\noder im lokalen Sicherungsordner:\n") + p.lokalKopieOrdner
                + QStringLiteral("\neine Kopie, die Sie in den Datenbankorder zurückkopieren könnten!)");
            anlegen = platform::frage(text, MessageKind::Confirmation, Button::Ok | Button::Cancel) == Button::Ok;
        }
        if (!anlegen) {
            platform::meldung(kennung + pfad + QStringLiteral(" ist nicht vorhanden!"));
            return false;
        }
        TabelleAnlegen(pfad, schema);
    }
    QString grund;
    try {
        if (tabelleOeffnenGeprueft(ds, m_ordner, datei, schema.schluessel.join(QLatin1Char(';'))))
            return true;
    } catch (const engine::EngineError &e) {
        grund = e.message();
    }
    platform::meldung(nichtGeoeffnet(kennung, pfad, grund));
    return false;
}

bool TDM::TabellenOeffnen(const QString &pfad)
{
    if (Table1->isActive())
        return true;
    const QFileInfo info(pfad);
    const QString ordner = PfadNormieren(info.absolutePath(), true);
    engine::Session::instance().setNetFileDir(NetzLaufwerk(pfad));
    if (!QDir(ordner).exists())
        return false;

    // "DB öffnen" of the main table's open goes into this database's log.
    ProtokollDatenbankSetzen(ordner, info.fileName());
    HaupttabelleIndizieren(pfad);
    try {
        if (!tabelleOeffnenGeprueft(*Table1, ordner, info.fileName(), QStringLiteral("ID_0")))
            throw engine::EngineError(QString());
    } catch (const engine::EngineError &e) {
        platform::meldung(nichtGeoeffnet(QStringLiteral("Merulin-Datenbank: \""), pfad + QLatin1Char('"'), e.message()));
        return false;
    }

    setAktuelleDatenbank(ordner, info.fileName());
    AktuelleDatenbankSetzen(DatenbankPfadeErmitteln(m_ordner, m_datei, m_programmschluessel));
    const DatenbankPfade &p = AktuelleDatenbank();

    // Masters first, so every detail opens already limited to its master's record.
    detailsVerknuepfen();
    bool ok = true;
    try {
        ok = detailOeffnen(*TableU, QStringLiteral("Tabelle-U: "), p.unterTabelle, true, UntertabelleSchema())
            && detailOeffnen(*TableU2, QStringLiteral("Tabelle-U2: "), p.unterTabelle, true, UntertabelleSchema())
            && detailOeffnen(*TableN, QStringLiteral("Tabelle-N: "), p.notizenTabelle, true, NotizenSchema())
            && detailOeffnen(*TableA, QStringLiteral("Tabelle-A: "), m_datei, false, HaupttabelleSchema())
            && detailOeffnen(*TableA2, QStringLiteral("Tabelle-A2: "), m_datei, false, HaupttabelleSchema())
            && detailOeffnen(*TableD, QStringLiteral("Tabelle-D: "), p.deleteTabelle, false, LoeschprotokollSchema());
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
        ok = false;
    }
    if (!ok)
        return false;
    KennungenAbgleichen();

    if (QDir(p.gemeinsamerOrdner).exists())
        SystemtabellenErsetzen(true);

    const QString absender = QStringLiteral("s_absender.db");
    const QString systemOrdner = SystemtabellenOrdner();
    if (!dateiVorhanden(systemOrdner, absender))
        SystemtabelleBereitstellen(QStringLiteral("S_Absender.DB"));
    if (!dateiVorhanden(systemOrdner, absender)) {
        platform::meldung(QStringLiteral("Tabelle-Absender: ") + systemOrdner + absender + QStringLiteral(" ist nicht vorhanden!"));
        return false;
    }
    try {
        if (!tabelleOeffnenGeprueft(*Table_Absender, systemOrdner, absender, QString()))
            throw engine::EngineError(QString());
    } catch (const engine::EngineError &e) {
        platform::meldung(nichtGeoeffnet(QStringLiteral("Tabelle-Absender: "), systemOrdner + absender, e.message()));
        return false;
    }
    return true;
}

void TDM::detailsVerknuepfen()
{
    TableU->setMaster(Table1.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    TableU2->setMaster(Table1.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    TableN->setMaster(Table1.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    TableA->setMaster(TableU.get(), QStringLiteral("ID_A"), QStringLiteral("ID_0"));
    TableA2->setMaster(TableU2.get(), QStringLiteral("ID_A"), QStringLiteral("ID_0"));
    seitenFilterSetzen();
}

// --- TableOpen -------------------------------------------------------------------------

void TDM::TableOpen(bool neuOeffnen)
{
    m_beenden = false;
    if (IstReservierterTabellenname(m_datei)) {
        platform::meldung(QStringLiteral("Bitte wählen Sie die Haupttabelle zum Öffnen aus!"));
        return;
    }
    beobachter().problemPanelZeigen(false);
    // A copy back the synchronisation program could not finish is completed first.
    ErsetzenAbschliessen(m_ordner);

    if (!dateiVorhanden(m_ordner, m_datei)) {
        const DatenbankPfade p = DatenbankPfadeErmitteln(m_ordner, m_datei, m_programmschluessel);
        const QString lokal = PfadNormieren(p.lokalKopieOrdner + p.name, true);
        if (!dateiVorhanden(lokal, m_datei)) {
            Oeffnen();
            return;
        }
        m_ordner = lokal;
    }

    if (RecordTest(dateiPfad(m_ordner, m_datei))) {
        const auto sperre = OeffnenSperren();
        DisableTableforScroll();
        m_scrollZaehler = 1;
        if (!TabellenOeffnen(dateiPfad(m_ordner, m_datei))) {
            if (!AlleOpen()) {
                TabellenClose();
                SperrdateienEntfernen(m_ordner, true, engine::Session::instance().netFileDir());
                SperrdateienEntfernen(AktuelleDatenbank().gemeinsamerOrdner, false);
            } else {
                OeffnenAbschliessen();
            }
        } else if (!StrukturReparieren(neuOeffnen)) {
            OeffnenAbschliessen();
        }
    }

    // In every case (a list still being built comes with its own answer).
    beobachter().problemPanelZeigen(!AlleOpen() || (!Table_Liste->isActive() && !listenImAufbau()));
    if (Table1->isActive() && Table1->isEditing())
        Table1->cancel();
}

// Programs that open the same database (or another of the same root) at the same moment take
// turns: a first open creates the control record, the shared system tables and the lists, and
// two of them at once would each create their own or read half-written ones.
std::shared_ptr<void> TDM::OeffnenSperren()
{
    if (d->oeffnenGesperrt)
        return nullptr; // a repair reopening inside the open that holds it
    const DatenbankPfade p = DatenbankPfadeErmitteln(m_ordner, m_datei, m_programmschluessel);
    if (p.sicherungsModus || !QDir().mkpath(p.systemOrdner))
        return nullptr;
    auto sperre = std::make_shared<QLockFile>(p.systemOrdner + QStringLiteral(".oeffnen.lock"));
    sperre->setStaleLockTime(60 * 1000);
    if (!platform::lockWithin(*sperre, 60 * 1000))
        return nullptr; // no lock to be had; opening without it beats not opening
    d->oeffnenGesperrt = true;
    return std::shared_ptr<void>(nullptr, [this, sperre](void *) {
        sperre->unlock();
        d->oeffnenGesperrt = false;
    });
}

// Each repair that changed something reopens everything; returns true when it did.
bool TDM::StrukturReparieren(bool neuOeffnen)
{
    auto neuEinlesen = [this] {
        if (d->reparaturTiefe >= 3) // a repair that cannot succeed must not loop
            return false;
        ++d->reparaturTiefe;
        AllesAktualisieren();
        --d->reparaturTiefe;
        return true;
    };
    const DatenbankPfade &p = AktuelleDatenbank();

    // a. Deletion log of an old layout: a new empty one (a copy is left as it is).
    if (!p.sicherungsModus && TableD->isActive()
        && engine::indexOfField(TableD->fieldDefs(), QStringLiteral("TableTyp")) < 0) {
        TableD->close();
        TabellenDateienLoeschen(dateiPfad(m_ordner, p.deleteTabelle));
        if (neuEinlesen())
            return true;
    }

    // b. Missing lookup lists from the templates.
    if (!p.sicherungsModus) {
        const QString vorlagen = Programmpfad() + QStringLiteral("Default/NachschlageTabellen/");
        FehlendeDateienKopieren(vorlagen, NachschlageOrdner(), QString());
        for (const QString &unter : {QStringLiteral("Anschrift/"), QStringLiteral("Bundesland/")})
            FehlendeDateienKopieren(vorlagen + unter, NachschlageOrdner() + unter, QString());
        if (neuOeffnen) {
            // the word-processor templates of this program and of its order folders
            const QString ole = Programmpfad() + QStringLiteral("Default/OLE/") + Programmname() + QLatin1Char('/');
            const QString ziel = VorlagenOrdner() + Programmname() + QLatin1Char('/');
            FehlendeDateienKopieren(ole, ziel, QString());
            FehlendeDateienKopieren(ole + QStringLiteral("_Auftrag/"), ziel + QStringLiteral("_Auftrag/"), QString());
        }
    }

    // c. Locks and caption.
    FeldVeriegelung();
    beobachter().titelSetzen(m_anwendungstitel + QStringLiteral("  -   [ ") + m_datei + QStringLiteral(" ]"));

    // d. Control record and the internal password.
    SteuersatzLesen();

    // e./f. Page definitions.
    if (SeitenDefinitionReparieren() && neuEinlesen())
        return true;
    const QString favoriten = p.listenOrdner + QStringLiteral("Favoriten.db");
    if (!p.sicherungsModus && !QFileInfo::exists(favoriten)) {
        try {
            TabelleAnlegen(favoriten, ListenSchema());
        } catch (const engine::EngineError &) {
        }
    }

    // g. Sender table of an old layout.
    if (AbsenderReparieren() && neuEinlesen())
        return true;
    return false;
}

bool TDM::SeitenDefinitionReparieren()
{
    const QString ordner = SystemtabellenOrdner();
    const QString datei = QStringLiteral("S_TabDef.DB");
    if (AktuelleDatenbank().sicherungsModus) {
        // A copy is shown as it is: no template, no repair.
        if (dateiVorhanden(ordner, datei)) {
            TableT->setTable(ordner, QFileInfo(dateiPfad(ordner, datei)).fileName());
            TableT->open();
        }
        return false;
    }
    if (!dateiVorhanden(ordner, datei))
        SystemtabelleBereitstellen(datei);
    try {
        if (!TabelleOeffnen(*Table0, dateiPfad(ordner, datei), QStringLiteral("Seitenfolge")))
            return false;
        if (Table0->recordCount() < 14) {
            Table0->close();
            TabellenDateienLoeschen(dateiPfad(ordner, datei));
            SystemtabelleBereitstellen(datei);
            return true;
        }
        engine::Query abfrage(ordner);
        auto ausfuehren = [&](const QString &sql) {
            abfrage.setSql(sql);
            abfrage.execSql();
        };
        if (!Table0->hasField(QStringLiteral("SeitenOrdner"))) {
            Table0->close();
            ausfuehren(QStringLiteral("ALTER TABLE \"S_TabDef.DB\" ADD SeitenOrdner INTEGER"));
            ausfuehren(QStringLiteral("ALTER TABLE \"S_TabDef.DB\" ADD Praefix CHAR(10)"));
            return true;
        }
        const QString nachschlage = NachschlageOrdner();
        auto ueberfuehren = [&](const QStringList &felder, const QStringList &texte, const QString &datum,
                                const QStringList &listen, const QStringList &alteListen) {
            Table0->close();
            DateiSichern(dateiPfad(ordner, datei), datum, false);
            for (const QString &feld : felder)
                ausfuehren(QStringLiteral("ALTER TABLE \"S_TabDef.DB\" ADD %1 CHAR(30)").arg(feld));
            Table0->open();
            for (Table0->first(); !Table0->eof(); Table0->next()) {
                Table0->edit();
                for (int i = 0; i < felder.size(); ++i)
                    Table0->setString(felder[i], texte[i]);
                Table0->post();
            }
            Table0->close();
            const QString neuDatum = datum.left(6) + QStringLiteral("2011");
            for (int i = 0; i < listen.size(); ++i)
                DateiAktualisieren(nachschlage + alteListen[i], nachschlage + listen[i], neuDatum, false);
        };
        if (!Table0->hasField(QStringLiteral("Feld51"))) {
            ueberfuehren({"Feld51", "Feld52", "Feld53", "Feld54", "Feld55"},
                         {"Sicherheit", "Chancen", "Status", "Sprache", "Staatsangeh"}, QStringLiteral("07.08.2001"),
                         {"N_Sicherheit.txt", "N_Chancen.txt", "N_Status.txt", "N_Sprache.txt", "N_Staatsangeh.txt"},
                         {"N_Feld_151.txt", "N_Feld_152.txt", "N_Feld_153.txt", "N_Feld_154.txt", "N_Feld_155.txt"});
            return true;
        }
        if (!Table0->hasField(QStringLiteral("Feld37"))) {
            ueberfuehren({"Feld37", "Feld38", "Feld39", "Feld40", "Feld41", "Feld42", "Feld43", "Feld44", "Feld45"},
                         {"Funkruf", "Zentrale", "Pager", "Rechtsform", "Telex", "Zahlungsziel", "Frei 1",
                          "Empfohlen_von", "Frei 2"},
                         QStringLiteral("18.08.2001"),
                         {"N_Rechtsform.txt", "N_Zahlungsziel.txt", "N_Empfohlen_von.txt"},
                         {"N_Feld_240.txt", "N_Feld_242.txt", "N_Feld_244.txt"});
            return true;
        }
        Table0->close();
        TableT->setTable(ordner, QFileInfo(dateiPfad(ordner, datei)).fileName());
        TableT->open();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
    }
    return false;
}

bool TDM::AbsenderReparieren()
{
    if (!Table_Absender->isActive() || AktuelleDatenbank().sicherungsModus)
        return false;
    const QString pfad = Table_Absender->filePath();
    try {
        if (Table_Absender->fieldCount() < 17) {
            Table_Absender->close();
            TabellenDateienLoeschen(pfad);
            SystemtabelleBereitstellen(QStringLiteral("S_Absender.DB"));
            return true;
        }
        if (!Table_Absender->hasField(QStringLiteral("AB_Kennung"))) {
            Table_Absender->close();
            engine::Query abfrage(SystemtabellenOrdner());
            abfrage.setSql(QStringLiteral("ALTER TABLE \"s_absender.db\" ADD AB_Kennung CHAR(30)"));
            abfrage.execSql();
            return true;
        }
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
    }
    return false;
}

void TDM::OeffnenAbschliessen()
{
    try {
        const QString sender = BenutzerWertLesen(QStringLiteral("StandardBenutzer"), QStringLiteral("1"));
        if (Table_Absender->isActive())
            Table_Absender->locate(QStringLiteral("ID_0"), sender);
        const QString ordner = SystemtabellenOrdner();
        for (auto [ds, datei] : {std::pair{TableB.get(), QStringLiteral("S_ButDef.DB")},
                                 std::pair{TableW.get(), QStringLiteral("S_Webdienst.DB")}}) {
            if (!dateiVorhanden(ordner, datei))
                SystemtabelleBereitstellen(datei);
            if (dateiVorhanden(ordner, datei))
                TabelleOeffnen(*ds, dateiPfad(ordner, datei), QStringLiteral("ID_0"));
        }
        AuswahllistenLaden();
        VorlagenAuffrischen();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
    }
    // Built in the background, the lists come after the rest; what needs them waits for them.
    if (m_listenImHintergrund) {
        ListenAufbauen([this] {
            ListenAbschliessen();
            TimerLast.start();
            statusleisteAktualisieren();
        });
        OeffnenAbschliessenSchluss(false);
    } else {
        ListenAufbauen([] {});
        OeffnenAbschliessenSchluss(true);
    }
}

void TDM::OeffnenAbschliessenSchluss(bool mitListe)
{
    if (!AlleOpen())
        return;
    if (!AktuelleDatenbank().sicherungsModus)
        DatenbankVerknuepfungAnlegen(AktuelleDatenbank());
    setAktuelleSeite(1);
    if (mitListe)
        ListenAbschliessen();
    ScrollEnde();
    if (mitListe)
        TimerLast.start();
    statusleisteAktualisieren();
    beobachter().oeffnenAbgeschlossen();
}

// What needs the result list: the last address visited, never the control record shown, the
// record history from now on.
void TDM::ListenAbschliessen()
{
    HistorieLaden();
    SteuersatzVerlassen();
}

// The control record is never the address shown: the list's current record is.
void TDM::SteuersatzVerlassen()
{
    if (Table1->isActive() && Table1->asString(QStringLiteral("Satztyp")) == QLatin1String("#"))
        ListeGefolgt();
}

// Address layouts and the district table older than the program's own get replaced.
void TDM::VorlagenAuffrischen()
{
    const QString quelle = Programmpfad() + QStringLiteral("Default/NachschlageTabellen/Anschrift/");
    const QString ziel = NachschlageOrdner() + QStringLiteral("Anschrift/");
    const QDateTime stand(QDate(2011, 3, 1), QTime(0, 0));
    const QDateTime datum = DateiDatum(ziel + QStringLiteral("A_Anschrift_.txt"));
    if (!AktuelleDatenbank().sicherungsModus && datum.isValid() && datum < stand) {
        for (const QString &datei : {QStringLiteral("A_Anschrift_.txt"), QStringLiteral("A_Anschrift_Deutschland.txt")}) {
            QFile::remove(ziel + datei);
            QFile::copy(quelle + datei, ziel + datei);
        }
    }
    const QString bezirk = dateiPfad(SystemtabellenOrdner(), QStringLiteral("S_Bezirk.db"));
    const QDateTime bezirkDatum = DateiDatum(bezirk);
    if (!AktuelleDatenbank().sicherungsModus && bezirkDatum.isValid() && bezirkDatum < QDateTime(QDate(2011, 8, 4), QTime(0, 0))) {
        DateiSichern(bezirk, QStringLiteral("04.08.2011"), false);
        TabellenDateienLoeschen(bezirk);
        SystemtabelleBereitstellen(QStringLiteral("S_Bezirk.db"));
    }
}
