#include "TFormHint.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TFormHint::TFormHint(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(180);
    Label1->setMargin(4);
    Label1->setAutoFillBackground(true);
    Label1->setBackgroundRole(QPalette::ToolTipBase);
    Label1->setForegroundRole(QPalette::ToolTipText);
    layout->addWidget(Label1);
    setStyleSheet(QStringLiteral("#FormHint { border: 1px solid palette(dark); }"));
}

void TFormHint::Hint(const QString &text, QWidget *label)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !label)
        return;
    Label1->setText(t);
    adjustSize();
    QPoint pos = label->mapToGlobal(QPoint(5, 5));
    const QScreen *schirm = label->screen() ? label->screen() : QGuiApplication::primaryScreen();
    if (schirm) {
        const QRect flaeche = schirm->availableGeometry();
        if (pos.x() + width() > schirm->geometry().right())
            pos.setX(schirm->geometry().width() - width() - 5);
        if (pos.y() + height() > flaeche.bottom())
            pos.setY(flaeche.height() - height() - 5);
    }
    move(pos);
    show();
    raise();
}

void TFormHint::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    close();
}
