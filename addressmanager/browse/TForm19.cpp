#include "TForm19.h"

#include "FensterPosition.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TForm19::TForm19(TDM &dm, const QStringList &eintraege, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TForm19"));
    setWindowTitle(QStringLiteral("Bestätigung"));
    setModal(false);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Datensatz löschen?"), this));
    m_liste = new QListWidget(this);
    for (const QString &e : eintraege) {
        auto *item = new QListWidgetItem(e.section(QStringLiteral("###"), 1), m_liste);
        item->setData(Qt::UserRole, e);
    }
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
    spalte->addWidget(m_liste);
    m_ordner = new QCheckBox(QStringLiteral("inklusive Dokument-Ordner, falls vorhanden"), this);
    spalte->addWidget(m_ordner);
    auto *knoepfe = new QHBoxLayout;
    auto *jaKnopf = new QPushButton(QStringLiteral("JA"), this);
    auto *neinKnopf = new QPushButton(QStringLiteral("NEIN"), this);
    jaKnopf->setObjectName(QStringLiteral("BitBtnJa"));
    neinKnopf->setObjectName(QStringLiteral("BitBtnNein"));
    knoepfe->addWidget(jaKnopf);
    knoepfe->addWidget(neinKnopf);
    spalte->addLayout(knoepfe);
    connect(jaKnopf, &QPushButton::clicked, this, [this] { ja(); });
    connect(neinKnopf, &QPushButton::clicked, this, &TForm19::reject);

    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    const int hoechstens = bildschirm ? bildschirm->availableGeometry().height() - 30 : 800;
    resize(360, qMin(17 * int(eintraege.size()) + 160, hoechstens));
    PositionMerken(this);
    if (eintraege.size() > 20)
        move(x(), 0);
}

QStringList TForm19::eintraege() const
{
    QStringList ergebnis;
    for (int i = 0; i < m_liste->count(); ++i)
        ergebnis << m_liste->item(i)->data(Qt::UserRole).toString();
    return ergebnis;
}

LoeschErgebnis TForm19::ja()
{
    const LoeschErgebnis ergebnis = AdressenLoeschen(m_dm, eintraege(), m_ordner->isChecked());
    emit geloescht(ergebnis.geloescht);
    accept();
    return ergebnis;
}

void TForm19::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && m_liste->currentItem()) {
        delete m_liste->takeItem(m_liste->currentRow());
        return;
    }
    QDialog::keyPressEvent(event);
}
