#include "TerminGitter.h"

#include "Terminbilder.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TerminGitter::TerminGitter(Art art, QWidget *parent)
    : QTableWidget(parent)
    , m_art(art)
{
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(standardZeilenhoehe());
    setColumnWidth(0, 46);
    setColumnWidth(1, 37);
    setColumnWidth(2, 64);
    setItemDelegate(new TerminZeichner(this));
    setRowCount(art == Art::Tagesblatt ? 48 : 1);
}

int TerminGitter::standardZeilenhoehe() const
{
    return qMax(16, fontMetrics().height() + 4);
}

QString TerminGitter::zelle(int zeile, int spalte) const
{
    const QTableWidgetItem *i = item(zeile, spalte);
    return i ? i->text() : QString();
}

void TerminGitter::setZelle(int zeile, int spalte, const QString &text)
{
    if (QTableWidgetItem *i = item(zeile, spalte))
        i->setText(text);
    else
        setItem(zeile, spalte, new QTableWidgetItem(text));
}

void TerminGitter::zeilenSetzen(const QList<QStringList> &zeilen)
{
    setRowCount(int(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            setZelle(r, c, zeilen.at(r).value(c));
    }
}

int TerminGitter::obersteZeile() const
{
    return verticalScrollBar()->value(); // the grid scrolls by rows
}

void TerminGitter::obersteZeileSetzen(int zeile)
{
    if (zeile >= 0 && zeile < rowCount())
        verticalScrollBar()->setValue(zeile);
}

void TerminGitter::spaltenAnpassen()
{
    QFont fett = font();
    fett.setBold(true);
    fett.setPointSize(10);
    const int zeit = qMax(46, QFontMetrics(fett).horizontalAdvance(QStringLiteral("00:00")) + 10);
    setColumnWidth(0, zeit);
    setColumnWidth(2, 25);
    setColumnWidth(1, qMax(40, viewport()->width() - 25 - zeit));
}

void TerminGitter::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    spaltenAnpassen();
}

void TerminGitter::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setCurrentCell(index.row(), index.column());
        emit doppelklick(index.row(), index.column());
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

// ---- drawing ------------------------------------------------------------------------------

TerminZeichner::TerminZeichner(TerminGitter *gitter)
    : QStyledItemDelegate(gitter)
    , m_gitter(gitter)
{
}

bool TerminZeichner::imArbeitsband(int zeile, int zeilen, double arbeitsbeginn)
{
    const double proStunde = qRound(zeilen / 24.0);
    const double von = proStunde * arbeitsbeginn;
    return zeile >= von && zeile < von + proStunde * 9;
}

QColor TerminZeichner::tagesblattFarbe(int zeile, int zeilen, const QString &zeit, double arbeitsbeginn)
{
    const bool volleStunde = zeit.mid(3, 2) == QLatin1String("00");
    const bool band = imArbeitsband(zeile, zeilen, arbeitsbeginn);
    if (volleStunde)
        return band ? QColor(Qt::white) : QColor(249, 252, 243);
    return band ? QColor(244, 244, 244) : QColor(236, 243, 224);
}

void TerminZeichner::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int zeile = index.row();
    const int spalte = index.column();
    const bool tagesblatt = m_gitter->art() == TerminGitter::Art::Tagesblatt;
    if (tagesblatt && m_gitter->rowCount() <= 23) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString zeit = m_gitter->zelle(zeile, 0);
    const bool erledigt = m_gitter->erledigt(zeile);
    const bool gewaehlt = option.state & QStyle::State_Selected;
    QColor grund;
    if (tagesblatt)
        grund = tagesblattFarbe(zeile, m_gitter->rowCount(), zeit, arbeitsbeginn);
    else
        grund = (zeile % 2) ? option.palette.color(QPalette::Base) : QColor(244, 244, 244);
    if (gewaehlt)
        grund = option.palette.color(QPalette::Highlight).lighter(spalte == 0 ? 150 : 170);
    painter->save();
    painter->fillRect(option.rect, grund);
    painter->setPen(QColor(220, 220, 220));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(erledigt ? QColor(Qt::gray) : QColor(Qt::black));
    QFont schrift = option.font;
    QString text = index.data().toString();
    if (spalte == 0 && tagesblatt) {
        const bool volleStunde = zeit.mid(3, 2) == QLatin1String("00");
        schrift.setPointSize(volleStunde ? 10 : 8);
        schrift.setBold(volleStunde);
    } else if (spalte == 0) {
        // the stamp "yyyy-mm-dd hh:nn" as "dd.mm."
        text = text.trimmed().isEmpty() ? QString() : text.mid(8, 2) + QLatin1Char('.') + text.mid(5, 2) + QLatin1Char('.');
    }
    painter->setFont(schrift);
    const QRect r = option.rect.adjusted(2, 0, -2, 0);
    if (spalte == 2) {
        if (erledigt)
            ErledigtBild().paint(painter, QRect(r.left() + 3, r.top() + (r.height() - 16) / 2, 16, 16));
    } else {
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(schrift).elidedText(text, Qt::ElideRight, r.width()));
    }
    painter->restore();
}
