#include "TJahrestagListe.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <DataSetModel.h>
#include <FieldDef.h>
#include <M_Termin.h>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {
const QColor kGrau(234, 234, 234);
}

TJahrestagListe::TJahrestagListe(TDM &dm, QWidget *parent)
    : QListView(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("LBGeburtstag"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStatusTip(QStringLiteral("Geburtstage / Jahrestage, in den nächsten 30 Tagen (DblKlick = Kalender)"));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true); // one line each: a large database's list lays out at once
    setAutoFillBackground(true);
    farbe(kGrau);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TJahrestagListe::Timer1Timer);
    m_modell = new engine::DataSetModel(m_dm.Table_Geburtstag.get(), this);
    setModel(m_modell);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &TJahrestagListe::neuAnzeigen);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
        engine::DataSet &ds = *m_dm.Table_Geburtstag;
        if (i.isValid() && ds.isActive() && ds.recordNumber() != i.row() + 1)
            ds.setRecordNumber(i.row() + 1);
        hinweisAktualisieren();
    });
    m_beobachter = m_dm.Table_Geburtstag->addListener([this](engine::DataSet &, engine::DataSet::Change c) {
        if (c == engine::DataSet::Change::CurrentMoved)
            zeileFolgen();
        if (c == engine::DataSet::Change::Closed)
            AlarmAus(); // the database closed
    });
    neuAnzeigen();
}

TJahrestagListe::~TJahrestagListe()
{
    m_dm.Table_Geburtstag->removeListener(m_beobachter);
}

int TJahrestagListe::spalte(const char *feld) const
{
    const engine::DataSet &ds = *m_dm.Table_Geburtstag;
    return ds.isActive() ? engine::indexOfField(ds.fieldDefs(), QLatin1String(feld)) : -1;
}

QString TJahrestagListe::wert(int zeile, const char *feld) const
{
    const int s = spalte(feld);
    return s >= 0 && zeile >= 0 ? m_modell->index(zeile, s).data().toString() : QString();
}

void TJahrestagListe::neuAnzeigen()
{
    const int s = spalte("Suchfeld");
    setModelColumn(s >= 0 ? s : 0);
    zeileFolgen();
}

void TJahrestagListe::zeileFolgen()
{
    const engine::DataSet &ds = *m_dm.Table_Geburtstag;
    if (!ds.isActive() || ds.isEmpty()) {
        hinweisAktualisieren();
        return;
    }
    const QModelIndex i = m_modell->index(ds.recordNumber() - 1, modelColumn());
    if (i.isValid() && currentIndex() != i) {
        setCurrentIndex(i);
        scrollTo(i);
    }
    hinweisAktualisieren();
}

void TJahrestagListe::hinweisAktualisieren()
{
    const QString hinweis = m_dm.GeburtstagHinweis();
    setToolTip(hinweis.isEmpty() ? QString() : hinweis.section(QLatin1Char('|'), 0, 0));
}

void TJahrestagListe::farbe(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void TJahrestagListe::blinken(bool an)
{
    if (an) {
        Timer1->start();
        return;
    }
    AlarmAus();
}

bool TJahrestagListe::blinkt() const
{
    return Timer1->isActive();
}

void TJahrestagListe::Timer1Timer()
{
    m_rot = !m_rot;
    farbe(m_rot ? QColor(Qt::red) : kGrau);
}

void TJahrestagListe::AlarmAus()
{
    Timer1->stop();
    m_rot = false;
    farbe(kGrau);
}

bool TJahrestagListe::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        AlarmAus();
    return QListView::viewportEvent(event);
}

void TJahrestagListe::keyPressEvent(QKeyEvent *event)
{
    AlarmAus();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString id = wert(currentIndex().row(), "ID_0");
        if (!id.isEmpty())
            emit personGewaehlt(id);
        return;
    }
    QListView::keyPressEvent(event);
}

void TJahrestagListe::focusInEvent(QFocusEvent *event)
{
    AlarmAus();
    QListView::focusInEvent(event);
}

void TJahrestagListe::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    const QModelIndex i = indexAt(event->position().toPoint());
    if (!i.isValid())
        return;
    const QString id = wert(i.row(), "ID_0");
    if (!id.isEmpty())
        emit personGewaehlt(id);
}

void TJahrestagListe::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    const QModelIndex i = indexAt(event->position().toPoint());
    if (!i.isValid())
        return;
    const QString jahrestag = wert(i.row(), "Jahrestag");
    const QDate tag = QDate::fromString(jahrestag.left(6) + QString::number(platform::today().year()),
                                        QStringLiteral("dd.MM.yyyy"));
    if (tag.isValid())
        KalenderStarten({tag.toString(QStringLiteral("dd.MM.yyyy"))});
}
