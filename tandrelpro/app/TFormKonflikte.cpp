#include "TFormKonflikte.h"

#include "Synchronisation.h"

#include <FensterPosition.h>
#include <UserInteraction.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormKonflikte::TFormKonflikte(Synchronisation &sync, QWidget *parent) : QDialog(parent), m_sync(sync)
{
    setObjectName(QStringLiteral("FormKonflikte"));
    setWindowTitle(QStringLiteral("Konflikte"));
    auto *spalte = new QVBoxLayout(this);
    auto *hinweis = new QLabel(QStringLiteral("Fassungen, die bei der Synchronisation verloren haben (in beiden Tabellen "
                                              "geändert, oder in der einen geändert und in der anderen gelöscht). "
                                              "\"Wiederherstellen\" schreibt die gewählte Fassung in die Tabelle 1 zurück; "
                                              "der nächste Lauf überträgt sie."),
                               this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);
    m_liste = new QTableWidget(this);
    m_liste->setObjectName(QStringLiteral("ListeKonflikte"));
    m_liste->setColumnCount(5);
    m_liste->setHorizontalHeaderLabels({QStringLiteral("Gefunden"), QStringLiteral("Bezeichnung"), QStringLiteral("Grund"),
                                        QStringLiteral("Geändert"), QStringLiteral("Herkunft")});
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->verticalHeader()->setVisible(false);
    spalte->addWidget(m_liste, 1);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *wieder = knoepfe->addButton(QStringLiteral("Wiederherstellen"), QDialogButtonBox::ActionRole);
    wieder->setObjectName(QStringLiteral("ButtonWiederherstellen"));
    connect(wieder, &QPushButton::clicked, this, &TFormKonflikte::WiederherstellenClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(860, 420);
    PositionMerken(this, true);
    fuellen();
}

void TFormKonflikte::fuellen()
{
    const SyncSeite &eins = m_sync.seite(1);
    m_eintraege = eins.istOffen() ? konflikt::Lesen(eins.arbeitsOrdner, eins.basis) : QList<konflikt::Eintrag>();
    m_liste->setRowCount(int(m_eintraege.size()));
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    for (int i = 0; i < m_eintraege.size(); ++i) {
        const konflikt::Eintrag &e = m_eintraege.at(i);
        const QStringList zellen{e.datum.toString(format), e.bezeichnung, e.grund, e.geaendert.toString(format), e.herkunft};
        for (int s = 0; s < zellen.size(); ++s)
            m_liste->setItem(i, s, new QTableWidgetItem(zellen.at(s)));
    }
    m_liste->resizeColumnsToContents();
    if (!m_eintraege.isEmpty())
        m_liste->selectRow(0);
}

void TFormKonflikte::WiederherstellenClick()
{
    const int zeile = m_liste->currentRow();
    if (zeile < 0 || zeile >= m_eintraege.size())
        return;
    const QString fehler = m_sync.KonfliktWiederherstellen(m_eintraege.at(zeile));
    if (!fehler.isEmpty())
        platform::meldung(fehler, platform::MessageKind::Error);
    fuellen();
}
