#include "TFormAdressDruck.h"

#include "Druckvorschau.h"
#include "TFormTextFenster.h"

#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <M_Balken.h>
#include <M_CheckListbox.h>
#include <M_Druck.h>
#include <M_LogDatei.h>
#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <Textausgabe.h>
#include <Textfensterschrift.h>
#include <Umschlagdruck.h>
#include <UserInteraction.h>

#include <FensterPosition.h>

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kKontext = QStringLiteral("Druck-Optionen-Adressen");
const QString kEinstellungen = QStringLiteral("ComboBoxEinstellung");

QStringList felderVon(const engine::DataSet &ds)
{
    return ds.isActive() ? ds.fieldNames() : QStringList();
}

} // namespace

TFormAdressDruck::TFormAdressDruck(TDM &dm, int seite, std::function<TFormTextFenster *()> textfenster,
                                   std::function<bool()> textfensterOffen, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_seite(seite < 1 || seite > 15 ? 1 : seite)
    , m_textfenster(std::move(textfenster))
    , m_textfensterOffen(std::move(textfensterOffen))
    , m_schrift(TextfensterSchrift(dm.programmschluessel()))
{
    setObjectName(QStringLiteral("Druck-Optionen-Adressen"));
    setWindowTitle(QStringLiteral("Druck-Optionen für Adresse(n)"));
    auto *layout = new QVBoxLayout(this);

    auto *leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("ToolBarDruck"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->addAction(QStringLiteral("Beenden"), this, &QDialog::accept);
    leiste->addAction(QStringLiteral("Schriftart wählen"), this, &TFormAdressDruck::SchriftartWaehlen);
    leiste->addSeparator();
    leiste->addAction(QStringLiteral("Drucken"), this, &TFormAdressDruck::Drucken)->setShortcut(QKeySequence::Print);
    QAction *hoch = leiste->addAction(QStringLiteral("Hochformat"), this, [this] { m_quer = false; });
    QAction *quer = leiste->addAction(QStringLiteral("Querformat"), this, [this] { m_quer = true; });
    auto *format = new QActionGroup(this);
    for (QAction *a : {hoch, quer}) {
        a->setCheckable(true);
        format->addAction(a);
    }
    hoch->setChecked(true);
    leiste->addSeparator();
    leiste->addAction(QStringLiteral("Export Textfenster"), this, &TFormAdressDruck::ExportTextfenster);
    leiste->addAction(QStringLiteral("Export Textverarbeitung"), this, &TFormAdressDruck::ExportTextverarbeitung);
    leiste->addAction(QStringLiteral("Export Tabellenkalkulation"), this, &TFormAdressDruck::ExportTabellenkalkulation);
    leiste->addSeparator();
    leiste->addAction(QStringLiteral("Hilfe"), this, [] {
        HilfeZeigen(Programmpfad() + QStringLiteral("Hilfe/"), QStringLiteral("deutsch/Daten ausgeben/Ducken/Adressen drucken.htm"));
    });
    layout->addWidget(leiste);

    auto *oben = new QHBoxLayout;
    auto *auswahl = new QGroupBox(QStringLiteral("Adressen"), this);
    auto *a = new QVBoxLayout(auswahl);
    m_aktuelle = new QRadioButton(QStringLiteral("aktuelle A&dresse"), auswahl);
    m_alle = new QRadioButton(QStringLiteral("alle Adressen aus &Liste"), auswahl);
    m_aktuelle->setObjectName(QStringLiteral("RadioAktuelle"));
    m_alle->setObjectName(QStringLiteral("RadioAlle"));
    m_aktuelle->setChecked(true);
    a->addWidget(m_aktuelle);
    a->addWidget(m_alle);
    a->addWidget(new QLabel(QString::number(ListenAnzahl(m_dm)) + QStringLiteral(" Adressen aus Ergebnis-Liste"), auswahl));
    a->addStretch();
    oben->addWidget(auswahl);

    auto *layouts = new QGroupBox(QStringLiteral("Layout"), this);
    auto *l = new QVBoxLayout(layouts);
    const QStringList titel{QStringLiteral("&Alles                          (alle angehakten Einträge)"),
                            QStringLiteral("Standard in &einer Zeile   (Name, Straße, Ort)"),
                            QStringLiteral("S&tandard                     (Name, Straße, Ort untereinander)"),
                            QStringLiteral("&Handzettel                   (nur Name)")};
    auto *gruppe = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_layout[i] = new QRadioButton(titel[i], layouts);
        m_layout[i]->setObjectName(QStringLiteral("RadioLayout%1").arg(i + 1));
        gruppe->addButton(m_layout[i]);
        l->addWidget(m_layout[i]);
    }
    m_layout[0]->setChecked(true);
    oben->addWidget(layouts, 1);

    auto *optionen = new QGroupBox(QStringLiteral("Optionen"), this);
    auto *o = new QVBoxLayout(optionen);
    m_link = new QCheckBox(QStringLiteral("incl. Lin&kdatensätze"), optionen);
    m_telefon = new QCheckBox(QStringLiteral("mit Tele&fonnummer"), optionen);
    m_unter = new QCheckBox(QStringLiteral("incl. &Unterdatensätze"), optionen);
    m_link->setObjectName(QStringLiteral("CheckLink"));
    m_telefon->setObjectName(QStringLiteral("CheckTelefon"));
    m_unter->setObjectName(QStringLiteral("CheckUnter"));
    m_link->setChecked(true);
    m_telefon->setChecked(true);
    for (QCheckBox *c : {m_link, m_telefon, m_unter})
        o->addWidget(c);
    o->addStretch();
    oben->addWidget(optionen);
    layout->addLayout(oben);

    auto *einstellung = new QHBoxLayout;
    einstellung->addWidget(new QLabel(QStringLiteral("Einstellung:"), this));
    m_einstellung = new QComboBox(this);
    m_einstellung->setObjectName(kEinstellungen);
    m_einstellung->setEditable(true);
    m_einstellung->setMinimumWidth(200);
    einstellung->addWidget(m_einstellung);
    auto *speichern = new QPushButton(QStringLiteral("&Speichern"), this);
    auto *entfernen = new QPushButton(QStringLiteral("Einstellung entfe&rnen"), this);
    connect(speichern, &QPushButton::clicked, this, &TFormAdressDruck::EinstellungSpeichern);
    connect(entfernen, &QPushButton::clicked, this, &TFormAdressDruck::EinstellungEntfernen);
    einstellung->addWidget(speichern);
    einstellung->addWidget(entfernen);
    einstellung->addStretch();
    m_schriftLabel = new QLabel(SchriftBeschreibung(m_schrift), this);
    m_schriftLabel->setObjectName(QStringLiteral("LabelSchrift"));
    einstellung->addWidget(m_schriftLabel);
    layout->addLayout(einstellung);

    m_listen = new QWidget(this);
    auto *listen = new QHBoxLayout(m_listen);
    listen->setContentsMargins(0, 0, 0, 0);
    const bool notizen = m_seite == 10 || m_seite == 11;
    auto rahmen = [&](const QString &titel, QListWidget *liste) {
        auto *box = new QGroupBox(titel, m_listen);
        auto *v = new QVBoxLayout(box);
        v->addWidget(liste);
        listen->addWidget(box);
        return box;
    };
    m_haupt = feldliste(QStringLiteral("Haupttabelle"), felderVon(*m_dm.Table1));
    m_unterListe = feldliste(QStringLiteral("Untertabelle"), felderVon(notizen ? *m_dm.TableN : *m_dm.TableU));
    m_linkListe = feldliste(QStringLiteral("Linktabelle"), felderVon(*m_dm.TableA));
    rahmen(QStringLiteral("Haupttabelle"), m_haupt);
    m_unterRahmen = rahmen(QStringLiteral("Untertabelle"), m_unterListe);
    m_linkRahmen = rahmen(QStringLiteral("Linktabelle"), m_linkListe);
    layout->addWidget(m_listen, 1);

    auto *unten = new QHBoxLayout;
    m_status = new QLabel(QStringLiteral("Status:"), this);
    m_status->setObjectName(QStringLiteral("LabelStatus"));
    m_stopKnopf = new QPushButton(QStringLiteral("Stop"), this);
    m_stopKnopf->setObjectName(QStringLiteral("ButtonStop"));
    m_stopKnopf->setEnabled(false);
    connect(m_stopKnopf, &QPushButton::clicked, this, [this] {
        m_stop = true;
        Abbruch = true;
    });
    unten->addWidget(m_status, 1);
    unten->addWidget(m_stopKnopf);
    layout->addLayout(unten);

    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_aktuelle, m_alle, m_layout[0], m_layout[1], m_layout[2],
                                                                       m_layout[3], m_link, m_telefon, m_unter})
        connect(b, &QAbstractButton::clicked, this, &TFormAdressDruck::RegelnAnwenden);

    ListenInhalt namen;
    namen.art = ListenInhalt::Art::ComboBox;
    namen.name = kEinstellungen;
    namen.editierbar = true;
    ListenZustandLaden(namen, kKontext, false);
    const QString standard = StandardEinstellungsName(m_seite);
    if (!namen.eintraege.contains(standard, Qt::CaseInsensitive))
        namen.eintraege.append(standard);
    m_einstellung->addItems(namen.eintraege);
    m_einstellung->setCurrentText(standard);
    connect(m_einstellung, &QComboBox::activated, this, [this](int) { EinstellungLaden(m_einstellung->currentText()); });
    EinstellungLaden(standard);
    RegelnAnwenden();
    resize(1180, 640);
    PositionMerken(this, true);
}

QListWidget *TFormAdressDruck::feldliste(const QString &name, const QStringList &felder)
{
    auto *liste = new QListWidget(this);
    liste->setObjectName(name);
    for (const QString &f : felder) {
        auto *eintrag = new QListWidgetItem(f, liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QListWidget::customContextMenuRequested, this, [this, liste](const QPoint &p) { listenMenue(liste, p); });
    // Double click ticks all when none is ticked, otherwise none.
    connect(liste, &QListWidget::itemDoubleClicked, this, [this, liste](QListWidgetItem *) {
        anhaken(liste, angehakt(liste).isEmpty() ? QStringList() << QStringLiteral("*") : QStringList());
    });
    return liste;
}

void TFormAdressDruck::listenMenue(QListWidget *liste, const QPoint &wo)
{
    QMenu menue(this);
    menue.addAction(QStringLiteral("alles auswählen (Doppelklick)"), this, [this, liste] { anhaken(liste, {QStringLiteral("*")}); });
    menue.addAction(QStringLiteral("alles abwählen (Doppelklick)"), this, [this, liste] { anhaken(liste, {}); });
    menue.addAction(QStringLiteral("Auswahl umkehren"), this, [liste] {
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem *e = liste->item(i);
            e->setCheckState(e->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    });
    menue.exec(liste->viewport()->mapToGlobal(wo));
}

QStringList TFormAdressDruck::angehakt(const QListWidget *liste) const
{
    QStringList felder;
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->checkState() == Qt::Checked)
            felder.append(liste->item(i)->text());
    }
    return felder;
}

void TFormAdressDruck::anhaken(QListWidget *liste, const QStringList &felder)
{
    const bool alle = felder == QStringList{QStringLiteral("*")};
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem *e = liste->item(i);
        e->setCheckState(alle || felder.contains(e->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

Druckoptionenzustand TFormAdressDruck::zustand() const
{
    Listenlayout layout = Listenlayout::Alles;
    for (int i = 0; i < 4; ++i) {
        if (m_layout[i]->isChecked())
            layout = static_cast<Listenlayout>(i + 1);
    }
    return DruckoptionenRegeln(layout, m_unter->isChecked(), m_link->isChecked(), m_seite);
}

void TFormAdressDruck::RegelnAnwenden()
{
    const Druckoptionenzustand z = zustand();
    m_listen->setVisible(z.feldlistenSichtbar);
    m_telefon->setEnabled(z.telefonAktiv);
    m_unter->setEnabled(z.unterAktiv);
    m_unterRahmen->setVisible(z.unterlisteSichtbar);
    m_link->setEnabled(z.linkAktiv);
    m_linkRahmen->setVisible(z.linklisteSichtbar);
}

Adresslistenauftrag TFormAdressDruck::auftrag() const
{
    Adresslistenauftrag a;
    a.alleAdressen = m_alle->isChecked();
    for (int i = 0; i < 4; ++i) {
        if (m_layout[i]->isChecked())
            a.layout = static_cast<Listenlayout>(i + 1);
    }
    a.mitTelefon = m_telefon->isChecked();
    a.mitUnter = m_unter->isChecked();
    a.mitLink = m_link->isChecked();
    a.seite = m_seite;
    a.felder = {angehakt(m_haupt), angehakt(m_unterListe), angehakt(m_linkListe)};
    return a;
}

QString TFormAdressDruck::status() const
{
    return m_status->text();
}

void TFormAdressDruck::statusSetzen(const QString &text)
{
    m_status->setText(text);
}

QStringList TFormAdressDruck::ZeilenSammeln()
{
    statusSetzen(QStringLiteral("Status: Daten werden exportiert..."));
    m_stop = false;
    m_stopKnopf->setEnabled(true);
    m_dm.DisableTableforScroll();
    const QStringList zeilen = AdresslistenZeilen(m_dm, auftrag(), [this](int index, int anzahl) {
        statusSetzen(QStringLiteral("Status: ") + QString::number(index) + QStringLiteral(" / ") + QString::number(anzahl));
        QCoreApplication::processEvents();
        return !m_stop;
    });
    m_dm.EnableTableforScroll();
    m_stopKnopf->setEnabled(false);
    statusSetzen(QStringLiteral("Status: Fertig"));
    return zeilen;
}

void TFormAdressDruck::Drucken()
{
    Zeilenbericht z;
    // An open text window prints its own text.
    z.zeilen = (m_textfensterOffen && m_textfensterOffen() && m_textfenster) ? m_textfenster()->zeilen() : ZeilenSammeln();
    z.schrift = m_schrift;
    z.querformat = m_quer;
    z.titel = QStringLiteral("Adressliste");
    BerichtVorschau(ZeilenBericht(z), StandardDrucker(), this);
}

void TFormAdressDruck::ExportTextfenster()
{
    const QStringList zeilen = ZeilenSammeln();
    if (!m_textfenster)
        return;
    TFormTextFenster *fenster = m_textfenster();
    const DatenbankPfade &p = AktuelleDatenbank();
    fenster->setSpeicherordner(p.datenbankOrdner + p.name + QStringLiteral("_Notizen/"));
    fenster->zeilenZeigen(zeilen);
    fenster->show();
    fenster->raise();
}

void TFormAdressDruck::ExportTextverarbeitung()
{
    const QString datei = TextExportieren(ZeilenSammeln().join(QLatin1Char('\n')));
    if (datei.isEmpty()) {
        statusSetzen(QStringLiteral("Status: Fehlgeschlagen"));
        return;
    }
    Protokoll(QStringLiteral("DB export    ") + datei);
}

void TFormAdressDruck::ExportTabellenkalkulation()
{
    statusSetzen(QStringLiteral("Status: Daten werden exportiert..."));
    const int anzahl = TabelleExportieren(m_dm, m_alle->isChecked(), angehakt(m_haupt));
    statusSetzen(anzahl > 0 ? QStringLiteral("Status: Fertig") : QStringLiteral("Status: Fehlgeschlagen"));
}

void TFormAdressDruck::SchriftartWaehlen()
{
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, m_schrift, this, QStringLiteral("Schriftart wählen"));
    if (!ok)
        return;
    m_schrift = neu;
    TextfensterSchriftSpeichern(m_dm.programmschluessel(), m_schrift);
    m_schriftLabel->setText(SchriftBeschreibung(m_schrift));
}

void TFormAdressDruck::EinstellungLaden(const QString &name)
{
    auto alle = [](const QListWidget *liste) {
        QStringList felder;
        for (int i = 0; i < liste->count(); ++i)
            felder.append(liste->item(i)->text());
        return felder;
    };
    const Feldauswahl gelesen = EinstellungLesen(m_dm.programmschluessel(), name, alle(m_haupt), alle(m_unterListe), alle(m_linkListe));
    anhaken(m_haupt, gelesen.haupt);
    anhaken(m_unterListe, gelesen.unter);
    anhaken(m_linkListe, gelesen.link);
}

void TFormAdressDruck::EinstellungSpeichern()
{
    const QString name = m_einstellung->currentText().trimmed();
    if (name.isEmpty())
        return;
    auto alle = [](const QListWidget *liste) {
        QStringList felder;
        for (int i = 0; i < liste->count(); ++i)
            felder.append(liste->item(i)->text());
        return felder;
    };
    ::EinstellungSpeichern(m_dm.programmschluessel(), name, alle(m_haupt), alle(m_unterListe), alle(m_linkListe),
                           {angehakt(m_haupt), angehakt(m_unterListe), angehakt(m_linkListe)});
    ListenInhalt namen;
    namen.art = ListenInhalt::Art::ComboBox;
    namen.name = kEinstellungen;
    namen.editierbar = true;
    for (int i = 0; i < m_einstellung->count(); ++i)
        namen.eintraege.append(m_einstellung->itemText(i));
    namen.text = name;
    ListenZustandSpeichern(namen, kKontext);
    m_einstellung->clear();
    m_einstellung->addItems(namen.eintraege);
    m_einstellung->setCurrentText(name);
}

void TFormAdressDruck::EinstellungEntfernen()
{
    const int i = m_einstellung->currentIndex();
    if (i < 0)
        return;
    m_einstellung->removeItem(i);
    ListenInhalt namen;
    namen.art = ListenInhalt::Art::ComboBox;
    namen.name = kEinstellungen;
    for (int k = 0; k < m_einstellung->count(); ++k)
        namen.eintraege.append(m_einstellung->itemText(k));
    namen.auswahl = m_einstellung->currentIndex();
    namen.text = m_einstellung->currentText();
    ListenZustandSpeichern(namen, kKontext);
}

void TFormAdressDruck::done(int ergebnis)
{
    m_stop = true;
    QDialog::done(ergebnis);
}
