#include "TFrameTListe.h"

#include "M_Termin.h"
#include "TerminKalender.h"
#include "Terminbilder.h"

#include <Clock.h>
#include <M_Operation.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kOffenRolle = Qt::UserRole + 1;

// Mark (open or done) 3 pixels from the left, the day's first entry 24 pixels from the left.
class ListenZeichner : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        painter->save();
        if (o.state & QStyle::State_Selected)
            painter->fillRect(o.rect, o.palette.color(QPalette::Highlight));
        const bool offen = index.data(kOffenRolle).toBool();
        (offen ? OffenBild() : ErledigtBild())
            .paint(painter, QRect(o.rect.left() + 3, o.rect.top() + (o.rect.height() - 16) / 2, 16, 16));
        painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = o.rect.adjusted(24, 0, -2, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          o.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(qMax(s.height(), 18));
        return s;
    }
};

} // namespace

TFrameTListe::TFrameTListe(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrameTListe1"));
    Calendar1 = new TerminKalender(this);
    Diff = new QLabel(this);
    Diff->setObjectName(QStringLiteral("Diff"));
    HinweisSetzen(Diff, QStringLiteral("Differenz - Begin Ende"));
    Diff->setAlignment(Qt::AlignCenter);

    auto knopf = [this](const char *name, const QString &text, const QString &hinweis) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        HinweisSetzen(b, hinweis);
        return b;
    };
    QToolButton *zurueck = knopf("ButtonTagZurueck", QStringLiteral("Tag zurück"), QStringLiteral("Tag zurück"));
    zurueck->setArrowType(Qt::LeftArrow);
    zurueck->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QToolButton *heute = knopf("ButtonHeute", QStringLiteral("Heute"), QStringLiteral("Heute"));
    QToolButton *vor = knopf("ButtonTagVor", QStringLiteral("Tag vor"), QStringLiteral("Tag vor"));
    vor->setArrowType(Qt::RightArrow);
    vor->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(zurueck, &QToolButton::clicked, this, &TFrameTListe::KalZur);
    connect(heute, &QToolButton::clicked, this, &TFrameTListe::T_Heute);
    connect(vor, &QToolButton::clicked, this, &TFrameTListe::KalVor);

    ListBoxTermin = new QListWidget(this);
    ListBoxTermin->setObjectName(QStringLiteral("ListBoxTermin"));
    ListBoxTermin->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxTermin->setFrameShape(QFrame::NoFrame);
    ListBoxTermin->setItemDelegate(new ListenZeichner(ListBoxTermin));
    ListBoxTermin->setUniformItemSizes(true);

    PageControlTL = new QTabBar(this);
    PageControlTL->setObjectName(QStringLiteral("PageControlTL"));
    PageControlTL->setShape(QTabBar::RoundedSouth);
    PageControlTL->addTab(QStringLiteral("Aktuell"));
    PageControlTL->addTab(QStringLiteral("Vorbei"));
    PageControlTL->addTab(QStringLiteral("Archiv"));
    PageControlTL->setTabToolTip(0, QStringLiteral("aktuelle Termine"));
    PageControlTL->setTabToolTip(1, QStringLiteral("vergangenes Jahr"));
    PageControlTL->setTabToolTip(2, QStringLiteral("Älter als ein Jahr"));
    PageControlTL->setExpanding(false);

    PanelUpdate = new QLabel(this);
    PanelUpdate->setObjectName(QStringLiteral("PanelUpdate"));
    PanelUpdate->setVisible(false);

    TimerTListe = new QTimer(this);
    TimerTListe->setObjectName(QStringLiteral("TimerTListe"));
    connect(TimerTListe, &QTimer::timeout, this, &TFrameTListe::TimerTListeTimer);

    Action_TLISTE_TerminListeDel = aktion("Action_TLISTE_TerminListeDel", QStringLiteral("Markierte Termindaten löschen"));
    Action_TLISTE_TerminListeDel->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Action_TLISTE_TerminListeDel->setShortcut(QKeySequence::Delete);
    Action_TLISTE_TerminListeDruckOFFEN = aktion("Action_TLISTE_TerminListeDruckOFFEN", QStringLiteral("Offene markierte Termine drucken"));
    Action_TLISTE_TerminListeDruckOFFEN->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Action_TLISTE_TerminErledigt = aktion("Action_TLISTE_TerminErledigt", QStringLiteral("Termine erledigt"));
    Action_TLISTE_TerminErledigt->setIcon(ErledigtBild());
    Action_TLISTE_TerminListeDruckALLE = aktion("Action_TLISTE_TerminListeDruckALLE", QStringLiteral("Alle markierten Termine drucken"));
    Action_TLISTE_TerminPfadExplorer = aktion("Action_TLISTE_TerminPfadExplorer", QStringLiteral("Terminpfad im Explorer öffen"));
    Action_TLISTE_TerminPfadEdit = aktion("Action_TLISTE_TerminPfadEdit", QStringLiteral("Terminpfad ändern"));
    Action_TLISTE_TerminListeNeueinlesen = aktion("Action_TLISTE_TerminListeNeueinlesen", QStringLiteral("Terminliste neu einlesen"));
    Action_TLISTE_TerminListeNeueinlesen->setShortcut(QKeySequence::Refresh);
    Action_TLISTE_TerminEinlesInterval = aktion("Action_TLISTE_TerminEinlesInterval", QStringLiteral("Listeneinleseinterval ändern"));
    Action_Termineupdaten = aktion("ermineupdaten1", QStringLiteral("Termine updaten"));
    for (QAction *a : {Action_TLISTE_TerminListeDel, Action_TLISTE_TerminListeNeueinlesen}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        ListBoxTermin->addAction(a);
    }

    ButtonErledigt = knopf("ButtonTermineErledigt", QStringLiteral("Termine erledigt"), QString());
    ButtonErledigt->setDefaultAction(Action_TLISTE_TerminErledigt);
    ButtonErledigt->setCheckable(true);
    ButtonErledigt->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *drucken = new QToolButton(this);
    drucken->setObjectName(QStringLiteral("ButtonDruckenOffen"));
    drucken->setDefaultAction(Action_TLISTE_TerminListeDruckOFFEN);
    auto *loeschen = new QToolButton(this);
    loeschen->setObjectName(QStringLiteral("ButtonLoeschen"));
    loeschen->setDefaultAction(Action_TLISTE_TerminListeDel);

    PopupListe = new QMenu(ListBoxTermin);
    PopupListe->setObjectName(QStringLiteral("PopupListe"));
    for (QAction *a : menueAktionen())
        PopupListe->addAction(a);
    PopupListe->addSeparator();
    PopupListe->addAction(Action_Termineupdaten);
    ListBoxTermin->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBoxTermin, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &wo) { PopupListe->popup(ListBoxTermin->viewport()->mapToGlobal(wo)); });

    auto *tage = new QHBoxLayout;
    tage->setSpacing(2);
    tage->addWidget(zurueck);
    tage->addWidget(heute, 1);
    tage->addWidget(vor);
    auto *werkzeuge = new QHBoxLayout;
    werkzeuge->setSpacing(2);
    werkzeuge->addWidget(ButtonErledigt);
    werkzeuge->addStretch();
    werkzeuge->addWidget(drucken);
    werkzeuge->addWidget(loeschen);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    spalte->addWidget(Calendar1);
    spalte->addWidget(Diff);
    spalte->addLayout(tage);
    spalte->addLayout(werkzeuge);
    spalte->addWidget(ListBoxTermin, 1);
    spalte->addWidget(PanelUpdate);
    spalte->addWidget(PageControlTL);
    Calendar1->setMinimumHeight(Calendar1->sizeHint().height());

    connect(Calendar1, &TerminKalender::bereichGeaendert, this, [this] {
        m_klickUeberspringen = false;
        NEWDATUM();
    });
    connect(ListBoxTermin, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_fuellen)
            ListBoxTerminClick();
    });
    connect(ListBoxTermin, &QListWidget::currentItemChanged, this, &TFrameTListe::aktuellerTagGewechselt);
    connect(PageControlTL, &QTabBar::currentChanged, this, &TFrameTListe::T_Temine_Einlesen_und_Checken);
    connect(Action_TLISTE_TerminListeDel, &QAction::triggered, this, &TFrameTListe::TerminListeDel);
    connect(Action_TLISTE_TerminListeDruckOFFEN, &QAction::triggered, this, [this] { TerminListeDrucken(false); });
    connect(Action_TLISTE_TerminListeDruckALLE, &QAction::triggered, this, [this] { TerminListeDrucken(true); });
    connect(Action_TLISTE_TerminErledigt, &QAction::triggered, this, &TFrameTListe::Action_TLISTE_TerminErledigtExecute);
    connect(Action_TLISTE_TerminPfadExplorer, &QAction::triggered, this, [] { TerminordnerOeffnen(); });
    connect(Action_TLISTE_TerminPfadEdit, &QAction::triggered, this, &TFrameTListe::Action_TLISTE_TerminPfadEditExecute);
    connect(Action_TLISTE_TerminListeNeueinlesen, &QAction::triggered, this, &TFrameTListe::T_Temine_Einlesen_und_Checken);
    connect(Action_TLISTE_TerminEinlesInterval, &QAction::triggered, this, &TFrameTListe::Action_TLISTE_TerminEinlesIntervalExecute);
    connect(Action_Termineupdaten, &QAction::triggered, this, &TFrameTListe::ermineupdaten1Click);
}

QAction *TFrameTListe::aktion(const char *name, const QString &text, const QString &hinweis)
{
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    HinweisSetzen(a, hinweis.isEmpty() ? text : hinweis);
    return a;
}

QList<QAction *> TFrameTListe::menueAktionen() const
{
    return {Action_TLISTE_TerminListeNeueinlesen, Action_TLISTE_TerminErledigt, Action_TLISTE_TerminListeDruckOFFEN,
            Action_TLISTE_TerminListeDruckALLE,   Action_TLISTE_TerminListeDel,  Action_TLISTE_TerminPfadExplorer,
            Action_TLISTE_TerminPfadEdit,         Action_TLISTE_TerminEinlesInterval};
}

int TFrameTListe::ansicht() const
{
    return PageControlTL->currentIndex();
}

QStringList TFrameTListe::namen() const
{
    QStringList n;
    for (int i = 0; i < ListBoxTermin->count(); ++i)
        n << ListBoxTermin->item(i)->data(Qt::UserRole).toString();
    return n;
}

QStringList TFrameTListe::markierteNamen() const
{
    QStringList n;
    for (int i = 0; i < ListBoxTermin->count(); ++i) {
        if (ListBoxTermin->item(i)->isSelected())
            n << ListBoxTermin->item(i)->data(Qt::UserRole).toString();
    }
    return n;
}

void TFrameTListe::INITIAL()
{
    T_Heute();
    Termine().Einleseintervall = BenutzerWertLesen(QStringLiteral("Termineinleseinterval"), QStringLiteral("30"));
    {
        const QSignalBlocker still(PageControlTL);
        PageControlTL->setCurrentIndex(0);
    }
    TimerTListeTimer();
}

void TFrameTListe::T_Datum(const QDate &tag)
{
    m_klickUeberspringen = false; // only a click into the list keeps its own selection
    Calendar1->bereichSetzen(tag, tag);
    NEWDATUM();
}

void TFrameTListe::T_Heute()
{
    T_Datum(platform::today());
}

void TFrameTListe::T_Morgen()
{
    T_Datum(platform::today().addDays(1));
}

void TFrameTListe::KalZur()
{
    T_Datum(Calendar1->beginn().addDays(-1));
}

void TFrameTListe::KalVor()
{
    T_Datum(Calendar1->beginn().addDays(1));
}

void TFrameTListe::NEWDATUM()
{
    Termine().GewaehltesDatum = QDateTime(Calendar1->beginn(), QTime(0, 0));
    Diff->setText(DiffText(Calendar1->beginn(), Calendar1->ende(), platform::today()));
    // A range that keeps its first day loads no other sheet; the list shows it at once.
    if (Calendar1->beginn() != Calendar1->ende())
        auswahlAbgleichen();
    emit datumGeaendert();
}

void TFrameTListe::intervallAnwenden()
{
    bool ok = false;
    const double sekunden = Termine().Einleseintervall.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    const bool an = ok && sekunden > 0 && ansicht() == 0 && m_seiteAktiv;
    if (ok && sekunden > 0)
        TimerTListe->setInterval(int(qMin(sekunden, 86400.0) * 1000));
    if (an)
        TimerTListe->start();
    else
        TimerTListe->stop();
}

void TFrameTListe::TimerTListeTimer()
{
    const auto liste = TerminlisteEinlesen(ansicht());
    if (liste)
        listeFuellen(*liste);
    intervallAnwenden();
    if (liste)
        emit gelesen();
}

void TFrameTListe::T_Temine_Einlesen_und_Checken()
{
    TimerTListeTimer();
    emit tageGeaendert();
}

void TFrameTListe::listeFuellen(const QStringList &namen)
{
    const QString aktuell = ListBoxTermin->currentItem() ? ListBoxTermin->currentItem()->data(Qt::UserRole).toString()
                                                         : QString();
    m_fuellen = true;
    ListBoxTermin->clear();
    const QColor farben[] = {palette().color(QPalette::Base), QColor(255, 251, 240), palette().color(QPalette::Button)};
    QPalette p = ListBoxTermin->palette();
    p.setColor(QPalette::Base, farben[qBound(0, ansicht(), 2)]);
    ListBoxTermin->setPalette(p);
    for (const QString &name : namen) {
        auto *item = new QListWidgetItem(ListBoxTermin);
        item->setData(Qt::UserRole, name);
        if (name == aktuell)
            ListBoxTermin->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
    markenAktualisieren();
    m_fuellen = false;
    if (Termine().AuswahlAbgleichen && !namen.isEmpty())
        auswahlAbgleichen();
    Termine().AuswahlAbgleichen = true;
    hinweisAktualisieren();
}

void TFrameTListe::markenAktualisieren()
{
    for (int i = 0; i < ListBoxTermin->count(); ++i) {
        QListWidgetItem *item = ListBoxTermin->item(i);
        const QString name = item->data(Qt::UserRole).toString();
        item->setText(TagesText(name, true));
        item->setData(kOffenRolle, TagOffen(Termine().Terminordner + name));
    }
    aktuellerTagGewechselt();
}

void TFrameTListe::tagGeaendert(bool entfernt)
{
    if (entfernt) {
        const QString name = QFileInfo(Termine().Tagesdatei).fileName();
        for (int i = 0; i < ListBoxTermin->count(); ++i) {
            if (ListBoxTermin->item(i)->data(Qt::UserRole).toString() == name) {
                m_fuellen = true;
                delete ListBoxTermin->takeItem(i);
                m_fuellen = false;
                break;
            }
        }
    }
    markenAktualisieren();
    if (ListBoxTermin->selectedItems().isEmpty())
        TimerTListeTimer();
}

void TFrameTListe::auswahlAbgleichen()
{
    if (m_klickUeberspringen) {
        m_klickUeberspringen = false;
        return;
    }
    const QList<int> auswahl = AuswahlFuerZeitraum(namen(), Calendar1->beginn(), Calendar1->ende(), Termine().Tagesdatei);
    m_fuellen = true;
    ListBoxTermin->clearSelection();
    for (int i : auswahl)
        ListBoxTermin->item(i)->setSelected(true);
    if (!auswahl.isEmpty()) {
        ListBoxTermin->setCurrentItem(ListBoxTermin->item(auswahl.first()), QItemSelectionModel::NoUpdate);
        ListBoxTermin->scrollToItem(ListBoxTermin->item(auswahl.first()));
    }
    m_fuellen = false;
    hinweisAktualisieren();
}

void TFrameTListe::hinweisAktualisieren()
{
    QListWidgetItem *item = ListBoxTermin->currentItem();
    if (!item || ListBoxTermin->selectedItems().isEmpty()) {
        ListBoxTermin->setToolTip(QString());
        return;
    }
    ListBoxTermin->setToolTip(TagesText(item->data(Qt::UserRole).toString(), false).trimmed());
}

void TFrameTListe::aktuellerTagGewechselt()
{
    QListWidgetItem *item = ListBoxTermin->currentItem();
    if (!item)
        return;
    const bool offen = item->data(kOffenRolle).toBool();
    Action_TLISTE_TerminErledigt->setIcon(offen ? ErledigtBild() : OffenBild());
    Action_TLISTE_TerminErledigt->setText(offen ? QStringLiteral("Tage erledigt") : QStringLiteral("Tage unerledigt"));
    HinweisSetzen(Action_TLISTE_TerminErledigt,
                  offen ? QStringLiteral("Markierte Tage komplett erledigt|Markierte Tage komplett als erledigt markieren")
                        : QStringLiteral("Markierte Tage komplett unerledigt|Markierte Tage komplett als unerledigt markieren"));
    ButtonErledigt->setChecked(!offen);
}

void TFrameTListe::ListBoxTerminClick()
{
    const QStringList markiert = markierteNamen();
    QListWidgetItem *item = ListBoxTermin->currentItem();
    if (markiert.size() < 2) {
        const QDate tag = item ? TagesdateiTag(item->data(Qt::UserRole).toString()) : QDate();
        if (!tag.isValid())
            return;
        Calendar1->bereichSetzen(tag, tag);
    } else {
        Calendar1->bereichSetzen(TagesdateiTag(markiert.first()), TagesdateiTag(markiert.last()));
    }
    m_klickUeberspringen = true;
    NEWDATUM();
    hinweisAktualisieren();
}

void TFrameTListe::TerminListeDel()
{
    const QStringList markiert = markierteNamen();
    if (markiert.isEmpty()) {
        TimerTListeTimer();
        return;
    }
    if (platform::frage(QString::number(markiert.size()) + QStringLiteral(" Termine aus der Liste löschen?\n"),
                        platform::MessageKind::Confirmation, platform::Button::Ok | platform::Button::Cancel)
        != platform::Button::Ok)
        return;
    const QString beginn = TagesdateiName(Calendar1->beginn());
    bool zurueck = false;
    for (const QString &name : markiert) {
        QFile::remove(Termine().Terminordner + name);
        zurueck = zurueck || name == beginn;
    }
    if (zurueck)
        T_Datum(Calendar1->beginn().addDays(-1));
    Termine().GeladenesDatum = Termine().GeladenesDatum.addDays(-1);
    TimerTListeTimer();
    emit tageGeaendert();
}

void TFrameTListe::TerminListeDrucken(bool alle)
{
    const QString datei = SpezialOrdner(QStringLiteral("TEM"), 2) + QStringLiteral("terminliste.txt");
    if (!platform::writeTextLines(datei, TerminlisteDruckzeilen(markierteNamen(), alle))) {
        platform::meldung(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return;
    }
    DateiOeffnen(datei);
}

void TFrameTListe::Action_TLISTE_TerminErledigtExecute()
{
    QStringList dateien;
    for (const QString &name : markierteNamen())
        dateien << Termine().Terminordner + name;
    TageErledigtSetzen(dateien);
    markenAktualisieren();
    emit tageGeaendert();
}

void TFrameTListe::Action_TLISTE_TerminEinlesIntervalExecute()
{
    const auto antwort = platform::userInteraction().inputText(
        QStringLiteral("Termineinleseinterval für Netzwerk ändern"),
        QStringLiteral("Geben Sie ein Termineinleseinterval in Sekunden ein! (0=Aus) (Vorgabe = 30)"),
        Termine().Einleseintervall);
    if (!antwort || antwort->trimmed().isEmpty())
        return;
    Termine().Einleseintervall = antwort->trimmed();
    TimerTListeTimer();
    BenutzerWertSchreiben(QStringLiteral("Termineinleseinterval"), Termine().Einleseintervall);
}

void TFrameTListe::Action_TLISTE_TerminPfadEditExecute()
{
    Termine().Terminordner = TerminPfadAendern();
    TerminEinstellungenLaden();
    Termine().GeladenesDatum = Termine().GeladenesDatum.addDays(-1);
    T_Temine_Einlesen_und_Checken();
}

void TFrameTListe::ermineupdaten1Click()
{
    PanelUpdate->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString basis = TerminPfad();
    for (const QString &ordner : {basis, basis + QStringLiteral("Alt/"), basis + QStringLiteral("Archiv/")}) {
        TermineUpdaten(ordner, [this](const QString &name) {
            PanelUpdate->setText(QStringLiteral("Termine updaten: ") + name);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    QApplication::restoreOverrideCursor();
    PanelUpdate->setVisible(false);
    Termine().GeladenesDatum = Termine().GeladenesDatum.addDays(-1);
    T_Temine_Einlesen_und_Checken();
}

void TFrameTListe::seiteAktiv(bool aktiv)
{
    m_seiteAktiv = aktiv;
    if (aktiv) {
        intervallAnwenden();
        Calendar1->updateGeometry();
        return;
    }
    TimerTListe->stop();
    if (ansicht() != 0)
        PageControlTL->setCurrentIndex(0);
}
