#include "TFormAbsender.h"

#include "DM1.h"
#include "DataSet.h"
#include "M_Ostral_Start.h"
#include "M_Operation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TFormAbsender::TFormAbsender(TDM &dm, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FormAbsender"));
    setWindowTitle(QStringLiteral("Absender wechseln"));
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->setSpacing(2);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("LabelAbsender"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setToolTip(QStringLiteral("Doppelklick schließt das Fenster"));
    m_text->installEventFilter(this);
    spalte->addWidget(m_text, 1);
    auto *reihe = new QHBoxLayout;
    auto *zurueck = new QPushButton(QStringLiteral("Absender &zurück"), this);
    auto *vor = new QPushButton(QStringLiteral("Absender &vor"), this);
    auto *hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    hilfe->setToolTip(QStringLiteral("Hilfe"));
    for (QWidget *w : {static_cast<QWidget *>(zurueck), static_cast<QWidget *>(vor), static_cast<QWidget *>(hilfe)})
        reihe->addWidget(w);
    spalte->addLayout(reihe);
    connect(zurueck, &QPushButton::clicked, this, [this] {
        if (m_dm.Table_Absender->isActive())
            m_dm.Table_Absender->prior();
    });
    connect(vor, &QPushButton::clicked, this, [this] {
        if (m_dm.Table_Absender->isActive())
            m_dm.Table_Absender->next();
    });
    connect(hilfe, &QToolButton::clicked, this, [] {
        HilfeZeigen(Programmpfad() + QStringLiteral("Hilfe"), QStringLiteral("deutsch/Daten ausgeben/Uebernahme in Briefe.htm"));
    });
    m_beobachter = m_dm.Table_Absender->addListener([this](engine::DataSet &, engine::DataSet::Change) { anzeigen(); });
    resize(240, 110);
    anzeigen();
}

TFormAbsender::~TFormAbsender()
{
    m_dm.Table_Absender->removeListener(m_beobachter);
}

void TFormAbsender::anzeigen()
{
    const engine::DataSet &a = *m_dm.Table_Absender;
    QString text;
    if (a.isActive() && !a.isEmpty()) {
        text = a.asString(QStringLiteral("AB_Text_Brief")).trimmed();
        if (text.isEmpty()) // a sender without letterhead still shows which one it is
            text = a.asString(QStringLiteral("AB_Kennung")).trimmed();
    }
    m_text->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFormAbsender::zeigen()
{
    anzeigen();
    adjustSize();
    resize(qMax(width(), 240), qMax(height(), 110));
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect flaeche = s->availableGeometry();
        move(flaeche.right() - frameGeometry().width() + 1, flaeche.top());
    }
    show();
    raise();
}

void TFormAbsender::umschalten()
{
    if (isVisible())
        hide();
    else
        zeigen();
}

bool TFormAbsender::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_text && ereignis->type() == QEvent::MouseButtonDblClick) {
        hide();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
