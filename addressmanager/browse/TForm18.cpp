#include "TForm18.h"

#include "AdressAuswahl.h"
#include "DM1.h"
#include "DataSet.h"
#include "FeldBindung.h"
#include "FensterPosition.h"
#include "M_SatzRegeln.h"
#include "M_Seiten.h"
#include "Suchbegriff.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using engine::DataSet;

TForm18::TForm18(TDM &dm, const QString &seitenname, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Neuer Unterdatensatz mit Verlinkung zu einem Hauptdatensatz"));
    const int seite = dm.aktuelleSeite();
    const bool hauptIstPerson = dm.Table1->isActive() && !dm.Table1->isEmpty()
        && !SatzIstFirma(dm.Table1->asString(QStringLiteral("Anrede")));
    const QString name = dm.Table1->isActive() && !dm.Table1->isEmpty() ? Suchbegriff(2, *dm.Table1) : QString();

    auto *spalte = new QVBoxLayout(this);
    auto *titel = new QLabel(QStringLiteral("Neuer Unterdatensatz in [") + seitenname + QStringLiteral("] für ") + name, this);
    titel->setObjectName(QStringLiteral("LabelTitel"));
    titel->setWordWrap(true);
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    spalte->addWidget(titel);

    auto *wahl = new QHBoxLayout;
    m_personen = new QRadioButton(QStringLiteral("Personen"), this);
    m_organisationen = new QRadioButton(QStringLiteral("Organisationen"), this);
    wahl->addWidget(m_personen);
    wahl->addWidget(m_organisationen);
    spalte->addLayout(wahl);
    const bool personen = seite == 5 || seite == 6 || (seite == 3 && hauptIstPerson);
    (personen ? m_personen : m_organisationen)->setChecked(true);

    m_reiter = new QTabWidget(this);
    auto *vorhanden = new QWidget(m_reiter);
    auto *vorhandenSpalte = new QVBoxLayout(vorhanden);
    m_auswahl = new AdressAuswahl(dm, vorhanden);
    m_auswahl->setPersonen(personen);
    vorhandenSpalte->addWidget(m_auswahl);
    const bool kommSichtbar = seite == 3 || seite == 4 || seite == 6 || seite == 7;
    m_komm1 = new QCheckBox(QStringLiteral("Kommunikationsdaten als Vorgabeeinträge übernehmen"), vorhanden);
    m_komm1->setChecked(true);
    m_komm1->setVisible(kommSichtbar);
    vorhandenSpalte->addWidget(m_komm1);
    m_reiter->addTab(vorhanden, QStringLiteral("Vorhandene Adresse"));

    auto *neu = new QWidget(m_reiter);
    auto *formular = new QFormLayout(neu);
    const QList<QPair<QString, QString>> felder{
        {QStringLiteral("Anrede"), QStringLiteral("Anrede")}, {QStringLiteral("Titel"), QStringLiteral("Titel")},
        {QStringLiteral("Vorname"), QStringLiteral("VorName")}, {QStringLiteral("Name"), QStringLiteral("Name")},
        {QStringLiteral("Straße"), QStringLiteral("Strasse")}, {QStringLiteral("PLZ"), QStringLiteral("PLZ")},
        {QStringLiteral("Ort"), QStringLiteral("Ort")}, {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
        {QStringLiteral("Email"), QStringLiteral("Email")}};
    for (const auto &[beschriftung, feld] : felder) {
        auto *edit = new QLineEdit(neu);
        edit->setObjectName(QStringLiteral("A_") + feld);
        formular->addRow(beschriftung, edit);
        m_bindungen << new FeldBindung(dm, dm.TableA.get(), feld, edit);
    }
    m_komm2 = new QCheckBox(QStringLiteral("Kommunikationsdaten als Vorgabeeinträge übernehmen"), neu);
    m_komm2->setChecked(true);
    m_komm2->setVisible(kommSichtbar);
    formular->addRow(m_komm2);
    m_reiter->addTab(neu, QStringLiteral("Neue Adresse"));
    spalte->addWidget(m_reiter);

    auto *knoepfe = new QHBoxLayout;
    auto *speichern = new QPushButton(QStringLiteral("Speichern"), this);
    auto *selbst = new QPushButton(QStringLiteral("Selbstlink"), this);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(selbst);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);

    connect(m_personen, &QRadioButton::toggled, this, [this](bool an) { m_auswahl->setPersonen(an); });
    connect(m_auswahl, &AdressAuswahl::gewaehlt, this, [this](const QString &id) {
        if (uebernehmen(id))
            accept();
    });
    connect(speichern, &QPushButton::clicked, this, [this] {
        if (neuenSpeichern())
            accept();
    });
    connect(selbst, &QPushButton::clicked, this, [this] {
        if (selbstlink())
            accept();
    });
    connect(schliessen, &QPushButton::clicked, this, &TForm18::reject);
    neuenAnfuegen();
    resize(qMax(width(), 560), qMax(height(), 480));
    PositionMerken(this, true);
}

TForm18::~TForm18()
{
    qDeleteAll(m_bindungen);
}

void TForm18::neuenAnfuegen()
{
    DataSet &a = *m_dm.TableA;
    if (!a.isActive())
        return;
    if (a.isEditing())
        a.cancel();
    a.append();
    a.setString(QStringLiteral("Gruppe"), QStringLiteral("_Schnelleingabe"));
    for (FeldBindung *b : std::as_const(m_bindungen))
        b->anzeigen();
}

bool TForm18::uebernehmen(const QString &id0)
{
    if (id0.isEmpty())
        return false;
    if (m_dm.TableA->isEditing())
        m_dm.TableA->cancel();
    return VerlinktenUntersatzAnlegen(m_dm, id0, m_komm1->isChecked());
}

bool TForm18::neuenSpeichern()
{
    return NeuenVerlinktenSpeichern(m_dm);
}

bool TForm18::selbstlink()
{
    if (m_dm.TableA->isEditing())
        m_dm.TableA->cancel();
    return SelbstlinkAnlegen(m_dm, m_komm2->isChecked());
}

void TForm18::done(int ergebnis)
{
    for (DataSet *ds : {m_dm.TableA.get(), m_dm.TableU.get()}) {
        if (ds->isActive() && ds->isEditing())
            ds->cancel();
    }
    QDialog::done(ergebnis);
}
