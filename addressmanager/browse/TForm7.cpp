#include "TForm7.h"

#include "Abfragen.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "FensterPosition.h"
#include "Listenbereich.h"
#include "Listeneditor.h"
#include "Listenlauf.h"
#include "UserInteraction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using engine::DataSet;

namespace {

QTableView *gitter(const QString &name, QWidget *eltern)
{
    auto *g = new QTableView(eltern);
    g->setObjectName(name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Only the Suchfeld column is shown; the grid's current row is the data set's.
void verbinden(QTableView *g, DataSet &ds)
{
    auto *alt = g->model();
    auto *modell = new engine::DataSetModel(&ds, g);
    g->setModel(modell);
    delete alt;
    auto spalten = [g, modell] {
        for (int c = 0; c < modell->columnCount(); ++c)
            g->setColumnHidden(c, modell->headerData(c, Qt::Horizontal).toString() != QLatin1String("Suchfeld"));
    };
    QObject::connect(modell, &QAbstractItemModel::modelReset, g, spalten);
    spalten();
    QObject::connect(g, &QTableView::clicked, g, [&ds](const QModelIndex &i) {
        if (ds.isActive())
            ds.setRecordNumber(i.row() + 1);
    });
}

} // namespace

TForm7::TForm7(Listenbereich &bereich, Listeneditor &editor, const QString &datenbankName, QWidget *parent)
    : QDialog(parent)
    , m_bereich(bereich)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Personen-Listen erstellen - [") + datenbankName + QStringLiteral("_Listen]"));
    resize(760, 560);
    auto *haupt = new QVBoxLayout(this);

    auto *suche = new QHBoxLayout;
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(QStringLiteral("EditSuch"));
    m_suche->setPlaceholderText(QStringLiteral("Suchen (RETURN)"));
    connect(m_suche, &QLineEdit::returnPressed, this, [this] {
        const QString text = m_suche->text().trimmed();
        if (text.isEmpty())
            return;
        m_bereich.ausfuehren(SchnellsucheSql(m_bereich.lauf().kontext(), text, false), text);
        modelleErneuern();
    });
    suche->addWidget(new QLabel(QStringLiteral("Suche:"), this));
    suche->addWidget(m_suche, 1);
    haupt->addLayout(suche);

    auto *register_ = new QGridLayout;
    register_->setSpacing(1);
    const QStringList &registerTexte = Registerknoepfe();
    for (int i = 0; i < registerTexte.size(); ++i) {
        const QString text = registerTexte.at(i);
        auto *k = new QToolButton(this);
        k->setText(text);
        k->setAutoRaise(true);
        k->setObjectName(QStringLiteral("Register_") + text);
        connect(k, &QToolButton::clicked, this, [this, text] {
            m_bereich.ausfuehren(RegisterSql(m_bereich.lauf().kontext(), text), text);
            modelleErneuern();
        });
        register_->addWidget(k, 0, i);
    }
    haupt->addLayout(register_);

    auto *mitte = new QHBoxLayout;
    m_links = gitter(QStringLiteral("DBGridLinks"), this);
    m_rechts = gitter(QStringLiteral("DBGridRechts"), this);
    auto *knoepfe = new QVBoxLayout;
    auto knopf = [&](const char *name, const QString &text, auto tun) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, tun);
        knoepfe->addWidget(b);
        return b;
    };
    knopf("BitBtnUebernehmen", QStringLiteral("Person in die Liste übernehmen"), [this] { Uebernehmen(); });
    knopf("BitBtnAlleUebernehmen", QStringLiteral("Alle übernehmen"), [this] { AlleUebernehmen(); });
    knoepfe->addSpacing(12);
    knopf("BitBtnEntfernen", QStringLiteral("Person aus der Liste entfernen"), [this] { Entfernen(); });
    knopf("BitBtnAlleEntfernen", QStringLiteral("Alle entfernen"), [this] { AlleEntfernen(); });
    knoepfe->addSpacing(12);
    knopf("BitBtnSortieren", QStringLiteral("Liste sortieren"), [this] { Sortieren(); });
    knopf("BitBtnSpeichern", QStringLiteral("Liste speichern unter..."), [this] { SpeichernUnter(); });
    knopf("BitBtnNeu", QStringLiteral("Neue Liste"), [this] {
        m_editor.NeueListe();
        modelleErneuern();
    });
    knoepfe->addStretch();
    mitte->addWidget(m_links, 1);
    mitte->addLayout(knoepfe);
    auto *rechtsSpalte = new QVBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LabelListe"));
    rechtsSpalte->addWidget(m_status);
    rechtsSpalte->addWidget(m_rechts, 1);
    mitte->addLayout(rechtsSpalte, 1);
    haupt->addLayout(mitte, 1);

    auto *unten = new QHBoxLayout;
    auto *gespeichert = new QVBoxLayout;
    gespeichert->addWidget(new QLabel(QStringLiteral("vorhandene gespeicherte Listen"), this));
    m_gespeichert = new QListWidget(this);
    m_gespeichert->setObjectName(QStringLiteral("ListBoxListen"));
    m_gespeichert->setMaximumHeight(110);
    connect(m_gespeichert, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { gespeicherteLaden(it->text()); });
    connect(m_gespeichert, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { inHauptliste(it->text()); });
    gespeichert->addWidget(m_gespeichert);
    unten->addLayout(gespeichert, 1);
    auto *rechtsUnten = new QVBoxLayout;
    auto *loeschen = new QPushButton(QStringLiteral("markierte Liste löschen"), this);
    loeschen->setObjectName(QStringLiteral("BitBtnLoeschen"));
    loeschen->setAutoDefault(false);
    connect(loeschen, &QPushButton::clicked, this, &TForm7::Loeschen);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    rechtsUnten->addWidget(loeschen);
    rechtsUnten->addStretch();
    rechtsUnten->addWidget(schliessen);
    unten->addLayout(rechtsUnten);
    haupt->addLayout(unten);

    modelleErneuern();
    gespeicherteAuffrischen();
    PositionMerken(this, true);
}

TForm7::~TForm7() = default;

void TForm7::modelleErneuern()
{
    verbinden(m_links, m_editor.links());
    verbinden(m_rechts, m_editor.rechts());
    statusAnzeigen();
}

void TForm7::statusAnzeigen()
{
    const int n = m_editor.rechts().isActive() ? m_editor.rechts().recordCount() : 0;
    m_status->setText(m_editor.listenName() + QStringLiteral(" (") + QString::number(n) + QStringLiteral(" Einträge)"));
}

void TForm7::gespeicherteAuffrischen()
{
    m_gespeichert->clear();
    m_gespeichert->addItems(m_bereich.lauf().gespeicherteListen());
}

void TForm7::Uebernehmen()
{
    m_editor.Uebernehmen();
    statusAnzeigen();
}

void TForm7::AlleUebernehmen()
{
    if (m_editor.links().recordCount() >= 2
        && platform::frage(QStringLiteral("Alle übertragen?"), platform::MessageKind::Confirmation,
                           platform::Button::Yes | platform::Button::No)
            != platform::Button::Yes)
        return;
    m_editor.AlleUebernehmen();
    statusAnzeigen();
}

void TForm7::Entfernen()
{
    m_editor.Entfernen();
    statusAnzeigen();
}

void TForm7::AlleEntfernen()
{
    if (platform::frage(QStringLiteral("Alle löschen?"), platform::MessageKind::Confirmation,
                        platform::Button::Yes | platform::Button::No)
        != platform::Button::Yes)
        return;
    m_editor.AlleEntfernen();
    statusAnzeigen();
}

void TForm7::gespeicherteLaden(const QString &name)
{
    m_editor.Laden(name);
    modelleErneuern();
}

void TForm7::inHauptliste(const QString &name)
{
    const QString datei = m_bereich.lauf().listenOrdner() + name + QStringLiteral(".db");
    accept();
    m_bereich.lauf().editorZiel = nullptr;
    m_bereich.lauf().ListeLaden(datei);
}

void TForm7::SpeichernUnter()
{
    const QString ordner = m_bereich.lauf().listenOrdner();
    const auto datei = platform::userInteraction().chooseSaveFile(
        QStringLiteral("Liste speichern unter..."), ordner + m_bereich.lauf().listenVorschlag(),
        QStringLiteral("Datenbankdateien [*.db]|*.db"));
    if (!datei || datei->isEmpty())
        return;
    QString ziel = *datei;
    if (!ziel.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        ziel += QStringLiteral(".db");
    m_editor.SpeichernUnter(ziel);
    gespeicherteAuffrischen();
    const QList<QListWidgetItem *> treffer = m_gespeichert->findItems(m_editor.listenName(), Qt::MatchExactly);
    if (!treffer.isEmpty())
        m_gespeichert->setCurrentItem(treffer.first());
    modelleErneuern();
}

void TForm7::Sortieren()
{
    m_editor.Sortieren();
    modelleErneuern();
}

void TForm7::Loeschen()
{
    QListWidgetItem *it = m_gespeichert->currentItem();
    if (!it)
        return;
    const QString name = it->text();
    if (platform::frage(name + QStringLiteral(" Tabelle löschen?"), platform::MessageKind::Confirmation,
                        platform::Button::Ok | platform::Button::Cancel)
        != platform::Button::Ok)
        return;
    m_editor.Loeschen(name);
    gespeicherteAuffrischen();
    modelleErneuern();
}
