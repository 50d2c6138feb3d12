// The main window's calls of other programs (the suite's siblings, the maker's postcode and
// bank-code module, the help viewer), the program information and the record editor's
// field groups.

#include "TFormMR.h"

#include "Bankodaufruf.h"
#include "DM1.h"
#include "DataSet.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "Programminfo.h"
#include "Seitenpanel.h"
#include "TAboutBox.h"
#include "VerknuepfungsAuswahl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using engine::DataSet;

namespace {

bool hatSatz(const DataSet &ds) { return ds.isActive() && !ds.isEmpty(); }

// The suite name a menu entry starts ("TandrelPro /FTP" is the same program).
QString programmName(const QString &schluessel)
{
    return schluessel.section(QLatin1Char(' '), 0, 0);
}

} // namespace

void TFormMR::programmMenueAufbauen()
{
    QMenu *menue = menuBar()->addMenu(QStringLiteral("Programme"));
    menue->setObjectName(QStringLiteral("MenuProgramme"));
    auto eintrag = [&](const QString &schluessel, const QString &text, auto tun) {
        QAction *a = menue->addAction(text, this, tun);
        a->setObjectName(QStringLiteral("Programm_") + QString(schluessel).replace(QLatin1Char(' '), QLatin1Char('_')));
        m_programmAktionen.insert(schluessel, a);
        return a;
    };
    const auto datenbank = [this] { return m_dm.datenbankOrdner() + m_dm.datenbankDatei(); };
    eintrag(QStringLiteral("Kalender"), QStringLiteral("Kalender"),
            [this] { programmStarten(QStringLiteral("Kalender"), {}, false); });
    eintrag(QStringLiteral("Diderivovivuve"), QStringLiteral("Geschäftsnummern (Diderivovivuve)"),
            [this] { programmStarten(QStringLiteral("Diderivovivuve"), {}, false); });
    eintrag(QStringLiteral("SQL-Editor"), QStringLiteral("SQL-Editor Einzelstart"),
            [this, datenbank] { programmStarten(QStringLiteral("SQL-Editor"), {datenbank()}, false); });
    eintrag(QStringLiteral("Pinakel"), QStringLiteral("Adresskarte (Pinakel)"), [this, datenbank] {
        QStringList argumente{datenbank()};
        if (hatSatz(*m_dm.Table1))
            argumente << QStringLiteral("/ID=") + m_dm.Table1->asString(QStringLiteral("ID_0"));
        programmStarten(QStringLiteral("Pinakel"), argumente, false);
    });
    eintrag(QStringLiteral("Bankod"), QStringLiteral("PLZ, PF, BLZ"),
            [this] { programmStarten(QStringLiteral("Bankod"), {QStringLiteral("ansistring")}, false); });
    menue->addSeparator();
    // The synchronisation needs the database to itself: the tables and the window close.
    eintrag(QStringLiteral("TandrelPro"), QStringLiteral("Synchronisieren mit anderer Adressdatei"),
            [this, datenbank] { programmStarten(QStringLiteral("TandrelPro"), {datenbank()}, true); });
    eintrag(QStringLiteral("TandrelPro /FTP"), QStringLiteral("Synchronisieren über FTP"), [this, datenbank] {
        programmStarten(QStringLiteral("TandrelPro"), {datenbank(), QStringLiteral("/FTP"), QStringLiteral("/S")}, true);
    });
    programmeAktivieren();
}

void TFormMR::hilfeMenueAufbauen()
{
    QMenu *menue = menuBar()->addMenu(QStringLiteral("Hilfe"));
    menue->setObjectName(QStringLiteral("MenuHilfe"));
    QAction *themen = menue->addAction(QStringLiteral("Hilfe-Themen"), this,
                                       [this] { HilfeThema(QStringLiteral("deutsch/index.htm")); });
    themen->setShortcut(QKeySequence(Qt::Key_F1));
    QAction *suchen = menue->addAction(QStringLiteral("Hilfe durchsuchen"), this, [this] {
        programmStarten(QStringLiteral("Lumiq"),
                        {Programmpfad() + QStringLiteral("Hilfe"), QStringLiteral("deutsch/index.htm"),
                         QStringLiteral("/SEARCH")},
                        false);
    });
    m_programmAktionen.insert(QStringLiteral("Lumiq"), suchen);
    menue->addSeparator();
    menue->addAction(QStringLiteral("Programm-Info"), this, &TFormMR::ProgrammInfo)
        ->setObjectName(QStringLiteral("Action_ProgrammInfo"));
    programmeAktivieren();
}

void TFormMR::programmeAktivieren()
{
    for (auto it = m_programmAktionen.cbegin(); it != m_programmAktionen.cend(); ++it)
        it.value()->setEnabled(!ProgrammPfad(programmName(it.key())).isEmpty());
    const bool bankod = !ProgrammPfad(QStringLiteral("Bankod")).isEmpty();
    for (QToolButton *knopf : std::as_const(m_bankodKnoepfe))
        knopf->setEnabled(bankod);
}

QAction *TFormMR::programmAktion(const QString &name) const
{
    return m_programmAktionen.value(name);
}

void TFormMR::programmStarten(const QString &name, const QStringList &argumente, bool fensterSchliessen)
{
    if (!fensterSchliessen) {
        GeschwisterStarten(name, argumente);
        return;
    }
    m_dm.AnstehendePosten({m_dm.TableA.get(), m_dm.TableU.get(), m_dm.TableN.get(), m_dm.Table1.get()});
    m_dm.TabellenClose();
    if (GeschwisterStarten(name, argumente)) {
        emit programmUebergeben();
        close();
        return;
    }
    // Nothing started: the user keeps working where he was.
    m_dm.TableOpen(false);
    nachDemOeffnen();
}

void TFormMR::HilfeThema(const QString &thema)
{
    HilfeZeigen(Programmpfad() + QStringLiteral("Hilfe"), thema);
}

void TFormMR::ProgrammInfo()
{
    TAboutBox info(m_dm.anwendungstitel(), QStringLiteral("Adressen-, Termin-, Auftrags- und Dokumentverwaltung"),
                   [this] { return Datenbankstatistik(m_dm); }, this);
    info.exec();
}

// --- postcode and bank-code lookups ----------------------------------------------------------

void TFormMR::nachschlageKnoepfe(Seitenpanel &panel)
{
    const int seite = panel.seite();
    const QString k = seite == 1 ? QStringLiteral("H_") : QStringLiteral("A_");
    auto knopf = [&](const QString &feld, const char *name, const QString &text, const QString &hinweis, auto tun) {
        QWidget *neben = panel.findChild<QWidget *>(k + feld);
        auto *reihe = neben ? qobject_cast<QHBoxLayout *>(neben->parentWidget()->layout()) : nullptr;
        if (!reihe)
            return;
        auto *b = new QToolButton(neben->parentWidget());
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hinweis);
        connect(b, &QToolButton::clicked, this, tun);
        reihe->addWidget(b);
        m_bankodKnoepfe << b;
    };
    if (seite == 1 || seite == 3) {
        knopf(QStringLiteral("Ort"), "ButtonPLZ", QStringLiteral("PLZ"), QStringLiteral("PLZ aufrufen"),
              [this] { PlzAufrufen(false); });
        knopf(QStringLiteral("PF_Ort"), "ButtonPFPLZ", QStringLiteral("PLZ"), QStringLiteral("PLZ des Postfachs aufrufen"),
              [this] { PlzAufrufen(true); });
    }
    if (seite == 8)
        knopf(QStringLiteral("BLZ"), "ButtonBLZ", QStringLiteral("BLZ"), QStringLiteral("BLZ aufrufen"),
              [this] { BlzAufrufen(); });
    if (seite == 5) {
        if (auto *auswahl = panel.findChild<VerknuepfungsAuswahl *>(QStringLiteral("U_ID_A"))) {
            auswahl->vorDemAufklappen = [this](VerknuepfungsAuswahl &box) {
                if (m_dm.TableU->isActive() && VerknuepfungslisteLaden(m_dm))
                    box.eintraegeSetzen(VerknuepfungslisteEintraege(m_dm));
            };
            auswahl->nameFuer = [this](const QString &id) { return AdressName(m_dm, id); };
            auswahl->vorDerWahl = [this] {
                if (m_dm.TableA->isActive() && m_dm.TableA->isEditing())
                    m_dm.TableA->cancel();
            };
        }
    }
}

bool TFormMR::PlzAufrufen(bool postfach)
{
    DataSet &adresse = m_seite == 3 ? *m_dm.TableA : *m_dm.Table1;
    if (!adresse.isActive() || (adresse.isEmpty() && !adresse.isEditing()))
        return false;
    const QString antwort = GeschwisterAufrufen(QStringLiteral("Bankod"), PlzArgumente(adresse, postfach));
    m_dm.setBenutzerBearbeitet(true);
    return PlzAntwortUebernehmen(adresse, postfach, antwort);
}

bool TFormMR::BlzAufrufen()
{
    DataSet &bank = *m_dm.TableA;
    if (!hatSatz(bank))
        return false;
    const QString antwort =
        GeschwisterAufrufen(QStringLiteral("Bankod"), BlzArgumente(bank.asString(QStringLiteral("Ort"))));
    m_dm.setBenutzerBearbeitet(true);
    return BlzAntwortUebernehmen(bank, antwort);
}

// --- record editor groups and cancelling ----------------------------------------------------------

void TFormMR::weitereDatenMenue()
{
    QMenu *menue = m_weitereDaten->menu();
    menue->clear();
    DataSet *ds = m_aktiv;
    if (!ds || !ds->isActive())
        return;
    const AktivArt art = aktivArt();
    for (int gruppe : WeitereDatenGruppen(ds->fieldNames())) {
        QAction *a = menue->addAction(WeitereDatenName(gruppe), this, [this, art, gruppe] {
            switch (art) {
            case AktivArt::Haupt: BearbeitungsradiusZuweisenHaupt(gruppe); break;
            case AktivArt::Unter: BearbeitungsradiusZuweisenUnter(gruppe); break;
            case AktivArt::Link: BearbeitungsradiusZuweisenLink(gruppe); break;
            }
        });
        a->setObjectName(QStringLiteral("WeitereDaten%1").arg(gruppe));
    }
}

void TFormMR::BearbeitungsradiusZuweisenHaupt(int tag)
{
    Hauptdatensatz_bearbeiten(tag);
}

void TFormMR::BearbeitungsradiusZuweisenUnter(int tag)
{
    Unterdatensatz_bearbeiten(tag);
}

void TFormMR::BearbeitungsradiusZuweisenLink(int tag)
{
    Linkdatensatz_bearbeiten(tag);
}

void TFormMR::ButtonEscClick()
{
    DataSet &h = *m_dm.Table1;
    if (h.isActive() && h.isEditing())
        h.cancel();
    bannerAktualisieren();
    adresseAnzeigbarPruefen();
}
