#include "TFrameDokumente.h"

#include "Oeffnen.h"
#include "Dokumentvorlagen.h"
#include "M_Auftrag.h"
#include "M_Operation.h"
#include "Process.h"
#include "UserInteraction.h"

#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPfadRolle = Qt::UserRole;
constexpr int kOrdnerRolle = Qt::UserRole + 1;

} // namespace

TFrameDokumente::TFrameDokumente(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameDokumente"));
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto *kopf = new QHBoxLayout;
    m_titel = new QLabel(this);
    m_titel->setObjectName(QStringLiteral("LabelTitel"));
    QFont fett = m_titel->font();
    fett.setBold(true);
    m_titel->setFont(fett);
    kopf->addWidget(m_titel, 1);
    auto knopf = [&](const char *name, const QString &text, const QString &hinweis) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hinweis);
        kopf->addWidget(b);
        return b;
    };
    connect(knopf("ButtonHome", QStringLiteral("Personen-Ordner"),
                  QStringLiteral("In den aktuellen Personenordner wechseln/anlegen")),
            &QToolButton::clicked, this, &TFrameDokumente::personenordnerGewuenscht);
    connect(knopf("ButtonEbHoch", QStringLiteral("Hoch"), QStringLiteral("eine Ebene hoch")), &QToolButton::clicked,
            this, [this] {
                if (!m_ordner.isEmpty())
                    DocumenteScannen(QDir::cleanPath(m_ordner + QStringLiteral("..")));
            });
    connect(knopf("SpeedOrdnerExpl", QStringLiteral("Explorer"), QStringLiteral("Explorer im aktuellen Ordner öffnen")),
            &QToolButton::clicked, this, [this] { OeffnenOderMelden(m_ordner); });
    m_auftrag = new QPushButton(QStringLiteral("Auftrag Neu"), this);
    m_auftrag->setObjectName(QStringLiteral("BitBtn6"));
    connect(m_auftrag, &QPushButton::clicked, this, &TFrameDokumente::auftragGeklickt);
    kopf->addWidget(m_auftrag);
    spalte->addLayout(kopf);

    m_pfad = new QLabel(this);
    m_pfad->setObjectName(QStringLiteral("LabelScannOrdner"));
    m_pfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(m_pfad);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("ListViewD"));
    m_liste->setHeaderLabels({QStringLiteral("Dateiname"), QStringLiteral("Datum"), QStringLiteral("Größe")});
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    m_liste->setSortingEnabled(true);
    m_liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_liste->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_liste->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_liste->header()->setStretchLastSection(false);
    connect(m_liste, &QTreeWidget::itemActivated, this, &TFrameDokumente::eintragGeoeffnet);
    connect(m_liste, &QTreeWidget::customContextMenuRequested, this, &TFrameDokumente::kontextmenue);
    spalte->addWidget(m_liste, 1);
}

void TFrameDokumente::setSeitentitel(const QString &titel)
{
    m_seitentitel = titel;
    titelAktualisieren();
}

void TFrameDokumente::DocumenteScannen(const QString &ordner, bool auflisten)
{
    m_ordner = PfadNormieren(ordner, true);
    m_pfad->setText(m_ordner);
    m_pfad->setToolTip(m_ordner);
    m_liste->setSortingEnabled(false);
    m_liste->clear();
    if (!auflisten)
        return;
    const QDir dir(m_ordner);
    QFileIconProvider symbole;
    const QFileInfoList eintraege =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : eintraege) {
        auto *e = new QTreeWidgetItem(m_liste);
        e->setText(0, info.fileName());
        e->setIcon(0, symbole.icon(info));
        e->setText(1, info.lastModified().toString(QStringLiteral("yyyy-MM-dd  hh:mm:ss")));
        e->setText(2, info.isDir() ? QString() : QString::number(info.size()).rightJustified(10));
        e->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        e->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        e->setData(0, kPfadRolle, info.absoluteFilePath());
        e->setData(0, kOrdnerRolle, info.isDir());
    }
    m_liste->setSortingEnabled(true);
    titelAktualisieren();
}

QStringList TFrameDokumente::markierteDateien() const
{
    QStringList dateien;
    for (QTreeWidgetItem *e : m_liste->selectedItems()) {
        if (!e->data(0, kOrdnerRolle).toBool())
            dateien << e->data(0, kPfadRolle).toString();
    }
    return dateien;
}

void TFrameDokumente::titelAktualisieren()
{
    if (IstAuftragsordner(m_ordner)) {
        m_auftrag->setText(QStringLiteral("Auftrags-Daten"));
        m_titel->setText(QStringLiteral("Auftrag: ") + AuftragsNr(m_ordner));
    } else {
        m_auftrag->setText(QStringLiteral("Auftrag Neu"));
        m_titel->setText(m_seitentitel);
    }
}

void TFrameDokumente::eintragGeoeffnet(QTreeWidgetItem *eintrag)
{
    if (!eintrag)
        return;
    const QString pfad = eintrag->data(0, kPfadRolle).toString();
    if (eintrag->data(0, kOrdnerRolle).toBool()) {
        DocumenteScannen(pfad);
        return;
    }
    OeffnenOderMelden(pfad);
}

void TFrameDokumente::kontextmenue(const QPoint &wo)
{
    QMenu menue(this);
    QAction *oeffnen = menue.addAction(QStringLiteral("Öffnen"), this, [this] {
        if (QTreeWidgetItem *e = m_liste->currentItem())
            eintragGeoeffnet(e);
    });
    oeffnen->setEnabled(!m_liste->selectedItems().isEmpty());
    menue.addAction(QStringLiteral("Explorer"), this, [this] { OeffnenOderMelden(m_ordner); });
    menue.addSeparator();
    emit menueOeffnet(&menue);
    menue.addSeparator();
    QAction *alle = menue.addAction(QStringLiteral("Alles markieren"), m_liste, &QTreeWidget::selectAll);
    alle->setEnabled(m_liste->topLevelItemCount() > 0);
    QAction *umkehren = menue.addAction(QStringLiteral("Markierung umkehren"), this, [this] {
        for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
            m_liste->topLevelItem(i)->setSelected(!m_liste->topLevelItem(i)->isSelected());
        m_liste->setFocus();
    });
    umkehren->setEnabled(m_liste->topLevelItemCount() > 0);
    menue.addAction(QStringLiteral("Ordner neu einlesen"), this, [this] { DocumenteScannen(m_ordner); });
    menue.exec(m_liste->viewport()->mapToGlobal(wo));
}
