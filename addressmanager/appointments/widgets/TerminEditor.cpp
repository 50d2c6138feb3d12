#include "TerminEditor.h"

#include "M_Termin.h"
#include "TerminGitter.h"
#include "Terminbilder.h"

#include <Clock.h>
#include <M_Web.h>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

MemoZeile::MemoZeile(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void MemoZeile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterGedrueckt();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapeGedrueckt();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoZeile::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !textCursor().hasSelection())
        LinkUnterCursor(toPlainText(), textCursor().position());
}

TerminEditor::TerminEditor(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelTerminEditor"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette grau = palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grau);

    PanelZeit = new QLabel(QStringLiteral("00:00"), this);
    PanelZeit->setObjectName(QStringLiteral("PanelZeit"));
    QFont fett = PanelZeit->font();
    fett.setBold(true);
    PanelZeit->setFont(fett);

    Action_TGRID_TerminSave = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                          QStringLiteral("Termine speichern (Return)"), this);
    Action_TGRID_TerminSave->setObjectName(QStringLiteral("Action_TGRID_TerminSave"));
    HinweisSetzen(Action_TGRID_TerminSave, QStringLiteral("Termine speichern (Return)"));
    Action_TGRID_TerminSave->setEnabled(false);
    Action_TGRID_Uhrzeiteinfuegen = new QAction(QStringLiteral("Uhrzeit einfügen"), this);
    Action_TGRID_Uhrzeiteinfuegen->setObjectName(QStringLiteral("Action_TGRID_Uhrzeiteinfuegen"));
    HinweisSetzen(Action_TGRID_Uhrzeiteinfuegen, QStringLiteral("Uhrzeit einfügen"));
    Action_TGRID_Datumeinfuegen = new QAction(QStringLiteral("Datum einfügen"), this);
    Action_TGRID_Datumeinfuegen->setObjectName(QStringLiteral("Action_TGRID_Datumeinfuegen"));
    HinweisSetzen(Action_TGRID_Datumeinfuegen, QStringLiteral("Datum einfügen"));
    Action_TGRID_TerminAbbrechen = new QAction(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                               QStringLiteral("Abbrechen (ESC)"), this);
    Action_TGRID_TerminAbbrechen->setObjectName(QStringLiteral("Action_TGRID_TerminAbbrechen"));
    HinweisSetzen(Action_TGRID_TerminAbbrechen, QStringLiteral("Abbrechen"));

    auto *leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("ToolBarEditor"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    leiste->setIconSize(QSize(16, 16));
    leiste->addAction(Action_TGRID_TerminSave);
    // the save button shows its picture only: the row's stamp needs the room
    if (auto *b = qobject_cast<QToolButton *>(leiste->widgetForAction(Action_TGRID_TerminSave)))
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->addAction(Action_TGRID_Uhrzeiteinfuegen);
    leiste->addAction(Action_TGRID_Datumeinfuegen);
    ButtonSchlagwort = new QToolButton(leiste);
    ButtonSchlagwort->setObjectName(QStringLiteral("ToolButtonSchlagwort"));
    ButtonSchlagwort->setText(QStringLiteral("Schlagwort"));
    ButtonSchlagwort->setPopupMode(QToolButton::InstantPopup);
    leiste->addWidget(ButtonSchlagwort);
    auto *abbrechen = new QToolButton(this);
    abbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    abbrechen->setDefaultAction(Action_TGRID_TerminAbbrechen);
    abbrechen->setToolButtonStyle(Qt::ToolButtonIconOnly);

    MemoTL = new MemoZeile(this);
    MemoTL->setObjectName(QStringLiteral("MemoTL"));

    auto *kopf = new QHBoxLayout;
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->addWidget(PanelZeit);
    kopf->addWidget(leiste, 1);
    kopf->addWidget(abbrechen);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(3, 2, 3, 3);
    spalte->setSpacing(2);
    spalte->addLayout(kopf);
    spalte->addWidget(MemoTL, 1);

    connect(MemoTL, &QPlainTextEdit::textChanged, this, [this] {
        if (istOffen())
            Action_TGRID_TerminSave->setEnabled(true); // Posten
    });
    connect(Action_TGRID_TerminSave, &QAction::triggered, this, &TerminEditor::speichernVerlangt);
    connect(MemoTL, &MemoZeile::enterGedrueckt, this, &TerminEditor::speichernVerlangt);
    connect(MemoTL, &MemoZeile::escapeGedrueckt, this, &TerminEditor::schliessen);
    connect(Action_TGRID_TerminAbbrechen, &QAction::triggered, this, &TerminEditor::schliessen);
    connect(Action_TGRID_Uhrzeiteinfuegen, &QAction::triggered, this, [this] {
        const QLocale de(QLocale::German, QLocale::Germany);
        einfuegen(de.toString(platform::now().time(), QLocale::ShortFormat) + QLatin1Char(' '));
    });
    connect(Action_TGRID_Datumeinfuegen, &QAction::triggered, this, [this] {
        einfuegen(platform::today().toString(QStringLiteral("dd.MM.yyyy ")));
    });
    hide();
}

void TerminEditor::setSchlagwortMenue(QMenu *menue)
{
    ButtonSchlagwort->setMenu(menue);
}

void TerminEditor::oeffnen(TerminGitter *gitter, int zeile, const QString &zeit, const QString &text)
{
    if (istOffen() || !gitter || zeile < 0)
        return;
    QWidget *eltern = gitter->parentWidget();
    if (parentWidget() != eltern)
        setParent(eltern);
    Action_TGRID_TerminSave->setEnabled(false);
    const int hoehe = eltern->height() / 2 < 100 ? qMax(40, eltern->height() / 2 - 5) : 100;
    setFixedHeight(hoehe);
    m_gitter = gitter;
    m_zeile = zeile;
    EditorAltText = text;
    // The grid scrolls until the panel fits below the row.
    auto platzDarunter = [&] {
        return gitter->viewport()->height() - (gitter->rowViewportPosition(zeile) + gitter->rowHeight(zeile));
    };
    while (platzDarunter() < hoehe - gitter->rowHeight(zeile)
           && gitter->verticalScrollBar()->value() < gitter->verticalScrollBar()->maximum()
           && gitter->obersteZeile() < zeile)
        gitter->verticalScrollBar()->setValue(gitter->verticalScrollBar()->value() + 1);
    PanelZeit->setText(zeit);
    {
        const QSignalBlocker still(MemoTL);
        MemoTL->setPlainText(text);
    }
    MemoTL->document()->setModified(false);
    nachfuehren();
    show();
    raise();
    MemoTL->setFocus();
    QTextCursor c = MemoTL->textCursor();
    c.movePosition(QTextCursor::End);
    MemoTL->setTextCursor(c);
}

void TerminEditor::nachfuehren()
{
    if (!m_gitter)
        return;
    const QPoint oben = m_gitter->viewport()->mapTo(parentWidget(), QPoint(m_gitter->columnViewportPosition(1),
                                                                          m_gitter->rowViewportPosition(m_zeile)));
    setGeometry(oben.x(), oben.y(), qMax(120, m_gitter->columnWidth(1)), height());
}

void TerminEditor::schliessen()
{
    const bool hatteFokus = isAncestorOf(QApplication::focusWidget());
    TerminGitter *gitter = m_gitter;
    hide();
    Action_TGRID_TerminSave->setEnabled(false);
    EditorAltText.clear();
    m_gitter = nullptr;
    m_zeile = -1;
    if (hatteFokus && gitter)
        gitter->setFocus();
}

QString TerminEditor::zeit() const
{
    return PanelZeit->text();
}

QString TerminEditor::text() const
{
    return MemoTL->toPlainText();
}

QString TerminEditor::einzeiligerText() const
{
    return Einzeilig(text().trimmed());
}

bool TerminEditor::geaendert() const
{
    return MemoTL->document()->isModified();
}

void TerminEditor::einfuegen(const QString &text)
{
    if (!istOffen())
        return;
    MemoTL->insertPlainText(text);
    MemoTL->setFocus();
}
