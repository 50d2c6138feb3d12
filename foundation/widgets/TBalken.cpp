#include "TBalken.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kHoehe = 88;
}

TBalken::TBalken(QWidget *hauptfenster)
    : QFrame(hauptfenster, Qt::Tool | Qt::FramelessWindowHint)
    , m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("Balken"));
    setWindowTitle(standardTitel());
    // The operation runs on this thread: only this window may take input meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    m_titel = new QLabel(titel(), this);
    m_titel->setObjectName(QStringLiteral("LabelTitel"));
    QFont fett = m_titel->font();
    fett.setBold(true);
    m_titel->setFont(fett);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("LabelInfo"));
    m_zaehler = new QLabel(zaehler(), this);
    m_zaehler->setObjectName(QStringLiteral("LabelZaehler"));
    m_zaehler->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_balken = new QProgressBar(this);
    m_balken->setObjectName(QStringLiteral("ProgressBar1"));
    m_balken->setTextVisible(false);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("BitBtnAbbrechen"));
    connect(m_abbrechen, &QPushButton::clicked, this, [this] { Abbrechen(); });

    auto *raster = new QGridLayout(this);
    raster->setContentsMargins(10, 6, 10, 6);
    raster->setVerticalSpacing(3);
    raster->addWidget(m_titel, 0, 0);
    raster->addWidget(m_zaehler, 0, 1);
    raster->addWidget(m_info, 1, 0, 1, 2);
    raster->addWidget(m_balken, 2, 0);
    raster->addWidget(m_abbrechen, 2, 1);
    raster->setColumnStretch(0, 1);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    resize(400, kHoehe);
}

QRect TBalken::sollGeometrie() const
{
    QRect haupt;
    if (m_hauptfenster && m_hauptfenster->isVisible())
        haupt = m_hauptfenster->frameGeometry();
    else if (const QScreen *schirm = QGuiApplication::primaryScreen())
        haupt = schirm->availableGeometry();
    const int breite = qMax(200, haupt.width() * 70 / 100);
    const int links = haupt.left() + (haupt.width() - breite) / 2;
    const int oben = haupt.top() + (haupt.height() - kHoehe) / 3;
    return QRect(links, oben, breite, kHoehe);
}

void TBalken::zeigen()
{
    m_balken->setValue(0);
    setGeometry(sollGeometrie());
    show();
    raise();
    m_abbrechen->setFocus();
}

void TBalken::verbergen()
{
    m_balken->setValue(0);
    neuZeichnen();
    if (isVisible()) {
        m_schliesstSelbst = true;
        close();
        m_schliesstSelbst = false;
    }
}

void TBalken::neuZeichnen()
{
    m_titel->setText(titel());
    m_info->setText(info());
    m_zaehler->setText(zaehler());
    // A maximum of 0 would turn the bar into a busy indicator.
    m_balken->setMaximum(qMax(1, maximum()));
    m_balken->setValue(qBound(0, position(), m_balken->maximum()));
}

void TBalken::closeEvent(QCloseEvent *ereignis)
{
    // Closed by the user (window manager): the same as "Abbrechen", so the loop stops.
    if (!m_schliesstSelbst && sichtbar())
        Abbrechen();
    ereignis->accept();
}

void TBalken::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        Abbrechen();
        return;
    }
    QFrame::keyPressEvent(ereignis);
}

void TBalken::mousePressEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        m_ziehStart = ereignis->globalPosition().toPoint() - frameGeometry().topLeft();
    QFrame::mousePressEvent(ereignis);
}

void TBalken::mouseMoveEvent(QMouseEvent *ereignis)
{
    if (ereignis->buttons() & Qt::LeftButton)
        move(ereignis->globalPosition().toPoint() - m_ziehStart);
    QFrame::mouseMoveEvent(ereignis);
}
