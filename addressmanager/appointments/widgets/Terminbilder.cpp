#include "Terminbilder.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

QPixmap leer()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    return p;
}

QString kurz(const QString &hinweis)
{
    return hinweis.section(QLatin1Char('|'), 0, 0);
}

QString lang(const QString &hinweis)
{
    return hinweis.contains(QLatin1Char('|')) ? hinweis.section(QLatin1Char('|'), 1) : hinweis;
}

} // namespace

QIcon ErledigtBild()
{
    QPixmap p = leer();
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return QIcon(p);
}

QIcon OffenBild()
{
    QPixmap p = leer();
    QPainter m(&p);
    m.setPen(QPen(QColor(176, 48, 32), 1.5));
    m.setBrush(Qt::white);
    m.drawRect(QRectF(3, 3, 10, 10));
    return QIcon(p);
}

void HinweisSetzen(QWidget *w, const QString &hinweis)
{
    w->setToolTip(kurz(hinweis));
    w->setStatusTip(lang(hinweis));
}

void HinweisSetzen(QAction *a, const QString &hinweis)
{
    a->setToolTip(kurz(hinweis));
    a->setStatusTip(lang(hinweis));
}
