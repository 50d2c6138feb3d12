// The database commands of the main window and the database dialogs the data module asks for.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "FeldHinweise.h"
#include "Funktionsbereich.h"
#include "Listenbereich.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_Tabelle.h"
#include "Process.h"
#include "Seitenpanel.h"
#include "TForm8.h"
#include "TFormDPW.h"
#include "TFormNew.h"
#include "TFormPW.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

bool TFormMR::neueDatenbankDialog(QString &wurzel, QString &name)
{
    return TFormNew::ausfuehren(this, wurzel, name);
}

TDMBeobachter::Form8Wahl TFormMR::keineAktuelleTabelle(const QString &pfad)
{
    return TForm8::ausfuehren(this, pfad);
}

void TFormMR::ordnerZeigen(const QString &ordner)
{
    platform::openPath(ordner);
}

void TFormMR::oeffnenAbgeschlossen()
{
    const TDM::Auswahllisten &listen = m_dm.auswahllisten();
    m_panel[9]->setAuswahlliste(QStringLiteral("Bezeichnung"), listen.seite9Bezeichnung);
    m_panel[10]->setAuswahlliste(QStringLiteral("Bezeichnung"), listen.seite10Bezeichnung);
    m_panel[10]->setAuswahlliste(QStringLiteral("Wert"), listen.seite10Wert);
    FeldHinweise(this);
    if (m_optionen)
        m_optionen->setEnabled(!AktuelleDatenbank().sicherungsModus);
    m_listenbereich->datenbankGeoeffnet();
    emit datenbankGeoeffnet();
    nachDemOeffnen();
    if (m_funktionen)
        m_funktionen->datenbankGeoeffnet();
}

bool TFormMR::untersatzGesperrt(const engine::DataSet &ds) const
{
    // A backup or local copy is for looking: its sub-records stay as they are.
    if (!AktuelleDatenbank().sicherungsModus)
        return false;
    for (const engine::DataSet *unter : {m_dm.TableU.get(), m_dm.TableU2.get(), m_dm.TableN.get(), m_dm.TableA.get(),
                                         m_dm.TableA2.get()}) {
        if (&ds == unter)
            return true;
    }
    return false;
}

void TFormMR::datenbankBefehleEinfuegen(QMenu *datei)
{
    auto befehl = [this, datei](const char *name, const QString &text, auto tun) {
        QAction *a = datei->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, tun);
        return a;
    };
    befehl("ActionAllesNeu", QStringLiteral("Alles neu einlesen"), [this] { AllesNeuEinlesen(); })
        ->setToolTip(QStringLiteral("Alles Aktualisieren \\ Neu Öffnen"));
    befehl("ActionExplorerDB", QStringLiteral("Explorer - Datenbank-Pfad"), [this] { ExplorerDatenbankPfad(); })
        ->setToolTip(QStringLiteral("Datenbankpfad im Explorer öffnen"));
    befehl("ActionPasswort", QStringLiteral("Passwort..."), [this] { TabellenPasswort(); });
    befehl("ActionDBUpdate", QStringLiteral("Datenbank updaten / reparieren..."), [this] {
        DatenbankUpdatenReparieren();
    })->setVisible(false);
    befehl("ActionSynchronisieren", QStringLiteral("Synchronisieren mit anderer Adressdatei"), [this] { Synchronisieren(false); });
    befehl("ActionSynchronisierenFTP", QStringLiteral("Synchronisieren über FTP"), [this] { Synchronisieren(true); });
}

void TFormMR::optionenMenueAufbauen()
{
    m_optionen = menuBar()->addMenu(QStringLiteral("Optionen"));
    m_optionen->setObjectName(QStringLiteral("MenuOptionen"));
    auto befehl = [this](const char *name, const QString &text, auto tun) {
        QAction *a = m_optionen->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, tun);
        return a;
    };
    befehl("ActionInternesPasswort", QStringLiteral("Passwort für verschlüsselte Felder festlegen/ändern"),
           [this] { InternesPasswort(); });
    m_optionen->addSeparator();
    befehl("ActionProfilNetz", QStringLiteral("Merulin-Einstellung der BDE herstellen"), [] { ProfilNetz(); });
    befehl("ActionProfilStandard", QStringLiteral("BDE Standard herstellen"), [] { ProfilStandard(); });
}

void TFormMR::AllesNeuEinlesen()
{
    if (m_dm.datenbankDatei().isEmpty())
        return;
    m_dm.AllesAktualisieren();
    ergebnislisteAnzeigen();
    m_letzteSeite = 0;
    SeitenwechselStart(1);
}

void TFormMR::TabellenPasswort()
{
    if (m_dm.datenbankDatei().isEmpty())
        return;
    TFormPW::ausfuehren(m_dm, this);
    ergebnislisteAnzeigen();
    m_letzteSeite = 0;
    SeitenwechselStart(1);
}

void TFormMR::InternesPasswort()
{
    if (!m_dm.AlleOpen())
        return;
    TFormDPW::ausfuehren(m_dm, this);
}

void TFormMR::DatenbankUpdatenReparieren()
{
    m_dm.DatenbankReparieren();
}

void TFormMR::Synchronisieren(bool ueberFtp)
{
    if (m_dm.datenbankDatei().isEmpty())
        return;
    QStringList argumente{PfadNormieren(m_dm.datenbankOrdner(), true) + m_dm.datenbankDatei()};
    if (ueberFtp)
        argumente << QStringLiteral("/FTP") << QStringLiteral("/S");
    // The synchronisation program needs the tables to itself.
    m_dm.TabellenClose();
    if (GeschwisterStarten(QStringLiteral("TandrelPro"), argumente))
        close();
    else
        AllesNeuEinlesen();
}

void TFormMR::ExplorerDatenbankPfad()
{
    if (!m_dm.datenbankOrdner().isEmpty())
        DateiOeffnen(m_dm.datenbankOrdner());
}
