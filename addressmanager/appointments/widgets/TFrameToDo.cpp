#include "TFrameToDo.h"

#include "TerminEditor.h"
#include "TerminGitter.h"
#include "Terminbilder.h"

#include <Clock.h>
#include <M_Operation.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void grund(QWidget *w, const QColor &farbe)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
}

QAction *aktion(QObject *eltern, const char *name, const QString &text, const QString &hinweis)
{
    auto *a = new QAction(text, eltern);
    a->setObjectName(QLatin1String(name));
    HinweisSetzen(a, hinweis);
    return a;
}

} // namespace

TFrameToDo::TFrameToDo(bool faltbar, TerminEditor *editor, QWidget *parent)
    : QWidget(parent)
    , m_faltbar(faltbar)
    , ToDoOffen(!faltbar)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("PanelToDo"));
    Action_TGRID_ToDo_abgehakt = aktion(this, "Action_TGRID_ToDo_abgehakt", QString(), QString());
    Action_TGRID_ToDo_abgehakt->setIcon(ErledigtBild());
    Action_TGRID_ToDo_abgehakt->setShortcut(Qt::Key_Space);
    Action_TGRID_ToDoEintragDelete = aktion(this, "Action_TGRID_ToDoEintragDelete", QStringLiteral("gewählten Eintrag löschen"),
                                            QStringLiteral("gewählten Eintrag löschen"));
    Action_TGRID_ToDoEintragDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Action_TGRID_ToDoEintragDelete->setShortcut(QKeySequence::Delete);
    Action_TGRID_ToDoAufklappen = aktion(this, "Action_TGRID_ToDoAufklappen", QStringLiteral("auf / zu"),
                                         QStringLiteral("ToDo-Liste auf / zu"));
    Action_TGRID_ToDoHinzufuegen = aktion(this, "Action_TGRID_ToDoHinzufuegen", QStringLiteral("Aufgabe hinzufügen"),
                                          QStringLiteral("Aufgabe hinzufügen"));
    Action_TGRID_ToDoHinzufuegen->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    Action_TGRID_ToDoHinzufuegen->setShortcut(Qt::Key_Insert);
    Action_TGRID_ToDoDrucken = aktion(this, "Action_TGRID_ToDoDrucken", QStringLiteral("Drucken"), QStringLiteral("Drucken"));
    Action_TGRID_ToDoEditieren = aktion(this, "Action_TGRID_ToDoEditieren", QStringLiteral("Aufgabe bearbeiten"),
                                        QStringLiteral("Aufgabe bearbeiten"));
    Action_TGRID_ToDoEditieren->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return)});
    Action_AlleErledigtenLoeschen = aktion(this, "Action_AlleErledigtenLoeschen", QStringLiteral("alle erledigten Einträge löschen"),
                                           QStringLiteral("alle erledigten Einträge löschen"));
    Action_AlleLoeschen = aktion(this, "Action_AlleLoeschen", QStringLiteral("alle Einträge löschen"),
                                 QStringLiteral("alle Einträge löschen"));

    // caption bar
    PanelToDoKopf = new QWidget(this);
    PanelToDoKopf->setObjectName(QStringLiteral("PanelToDoKopf"));
    grund(PanelToDoKopf, QColor(224, 224, 224));
    auto *leiste = new QToolBar(PanelToDoKopf);
    leiste->setObjectName(QStringLiteral("ToolBarToDo"));
    leiste->setIconSize(QSize(16, 16));
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->addAction(Action_TGRID_ToDo_abgehakt);
    ButtonLoeschen = new QToolButton(leiste);
    ButtonLoeschen->setObjectName(QStringLiteral("ToolButtonToDoLoeschen"));
    ButtonLoeschen->setDefaultAction(Action_TGRID_ToDoEintragDelete);
    PopupMenu2 = new QMenu(ButtonLoeschen);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(Action_AlleErledigtenLoeschen);
    PopupMenu2->addAction(Action_AlleLoeschen);
    ButtonLoeschen->setMenu(PopupMenu2);
    ButtonLoeschen->setPopupMode(QToolButton::MenuButtonPopup);
    leiste->addWidget(ButtonLoeschen);
    leiste->addAction(Action_TGRID_ToDoHinzufuegen);
    leiste->addAction(Action_TGRID_ToDoDrucken);
    Action_TGRID_ToDoDrucken->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    Panel9 = new QLabel(QStringLiteral("ToDo-Liste"), PanelToDoKopf);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setMargin(3);
    Panel9->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Panel9->setMinimumWidth(60);
    grund(Panel9, QColor(244, 244, 244));
    Imagezu = new QToolButton(PanelToDoKopf);
    Imagezu->setObjectName(QStringLiteral("Imagezu"));
    Imagezu->setArrowType(Qt::DownArrow);
    Imagezu->setAutoRaise(true);
    HinweisSetzen(Imagezu, QStringLiteral("Liste zu"));
    Imageauf = new QToolButton(PanelToDoKopf);
    Imageauf->setObjectName(QStringLiteral("Imageauf"));
    Imageauf->setArrowType(Qt::UpArrow);
    Imageauf->setAutoRaise(true);
    HinweisSetzen(Imageauf, QStringLiteral("Liste auf"));
    for (QToolButton *b : {Imagezu, Imageauf})
        connect(b, &QToolButton::clicked, this, &TFrameToDo::Action_TGRID_ToDoAufklappenExecute);
    auto *kopfReihe = new QHBoxLayout(PanelToDoKopf);
    kopfReihe->setContentsMargins(2, 0, 2, 0);
    kopfReihe->addWidget(leiste);
    kopfReihe->addWidget(Panel9, 1);
    kopfReihe->addWidget(Imagezu);
    kopfReihe->addWidget(Imageauf);
    Imagezu->setVisible(m_faltbar);
    Imageauf->setVisible(m_faltbar);
    PanelToDoKopf->installEventFilter(this);
    Panel9->installEventFilter(this);

    auto *spalten = new QWidget(this);
    spalten->setObjectName(QStringLiteral("PanelToDoSpalten"));
    auto *links = new QLabel(QStringLiteral(" vom:      |      Aufgabe"), spalten);
    links->setObjectName(QStringLiteral("LabelToDoLinks"));
    auto *rechts = new QLabel(QStringLiteral("| Erledigt     "), spalten);
    rechts->setObjectName(QStringLiteral("LabelToDoRechts"));
    auto *spaltenReihe = new QHBoxLayout(spalten);
    spaltenReihe->setContentsMargins(2, 0, 2, 0);
    spaltenReihe->addWidget(links, 1);
    spaltenReihe->addWidget(rechts);
    spalten->installEventFilter(this);

    StringGrid2 = new TerminGitter(TerminGitter::Art::ToDo, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    for (QAction *a : {Action_TGRID_ToDo_abgehakt, Action_TGRID_ToDoEintragDelete, Action_TGRID_ToDoHinzufuegen,
                       Action_TGRID_ToDoEditieren}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        StringGrid2->addAction(a);
    }
    StringGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    StringGrid2->addAction(Action_TGRID_ToDoDrucken);
    StringGrid2->addAction(Action_AlleErledigtenLoeschen);
    StringGrid2->addAction(Action_AlleLoeschen);

    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(PanelToDoKopf);
    spalte->addWidget(spalten);
    spalte->addWidget(StringGrid2, 1);
    m_spaltenKopf = spalten;

    if (!m_editor) {
        m_editor = new TerminEditor(this);
        m_editor->setObjectName(QStringLiteral("PanelToDoEditor"));
    }
    connect(m_editor, &TerminEditor::speichernVerlangt, this, [this] {
        if (m_editor->gitter() == StringGrid2)
            editorGespeichert();
    });
    connect(StringGrid2, &TerminGitter::doppelklick, this, [this](int, int spalte) {
        if (spalte == 2)
            Action_TGRID_ToDo_abgehaktExecute();
        else
            EditorOeffnen();
    });
    connect(StringGrid2, &QTableWidget::cellPressed, m_editor, [this] {
        if (m_editor->gitter() == StringGrid2)
            m_editor->schliessen();
    });
    connect(StringGrid2, &QTableWidget::currentCellChanged, this, &TFrameToDo::zeileGewechselt);
    connect(Action_TGRID_ToDo_abgehakt, &QAction::triggered, this, &TFrameToDo::Action_TGRID_ToDo_abgehaktExecute);
    connect(Action_TGRID_ToDoEintragDelete, &QAction::triggered, this, &TFrameToDo::Action_TGRID_ToDoEintragDeleteExecute);
    connect(Action_TGRID_ToDoAufklappen, &QAction::triggered, this, &TFrameToDo::Action_TGRID_ToDoAufklappenExecute);
    connect(Action_TGRID_ToDoHinzufuegen, &QAction::triggered, this, &TFrameToDo::Action_TGRID_ToDoHinzufuegenOnExecute);
    connect(Action_TGRID_ToDoDrucken, &QAction::triggered, this, &TFrameToDo::Action_TGRID_ToDoDruckenExecute);
    connect(Action_TGRID_ToDoEditieren, &QAction::triggered, this, &TFrameToDo::EditorOeffnen);
    connect(Action_AlleErledigtenLoeschen, &QAction::triggered, this, &TFrameToDo::alleErledigtenLoeschen);
    connect(Action_AlleLoeschen, &QAction::triggered, this, &TFrameToDo::alleLoeschen);
    setOffen(ToDoOffen);
}

int TFrameToDo::kopfHoehe() const
{
    return PanelToDoKopf->sizeHint().height() + 2;
}

bool TFrameToDo::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonDblClick && m_faltbar) {
        Action_TGRID_ToDoAufklappenExecute();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

QList<ToDoZeile> TFrameToDo::gitterZeilen() const
{
    QList<ToDoZeile> zeilen;
    for (int r = 0; r < StringGrid2->rowCount(); ++r)
        zeilen.append({StringGrid2->zelle(r, 0), StringGrid2->zelle(r, 1), StringGrid2->zelle(r, 2)});
    return zeilen;
}

void TFrameToDo::zeilenAnzeigen(const QList<ToDoZeile> &zeilen)
{
    const int aktuell = StringGrid2->currentRow();
    QList<QStringList> reihen;
    for (const ToDoZeile &z : zeilen)
        reihen.append({z.stempel, z.text, z.status});
    if (reihen.isEmpty())
        reihen.append({QString(), QString(), QString()});
    StringGrid2->zeilenSetzen(reihen);
    StringGrid2->setCurrentCell(qBound(0, aktuell, StringGrid2->rowCount() - 1), 0);
    ToDoZaehlerAnzeigen();
    zeileGewechselt();
}

void TFrameToDo::laden()
{
    if (m_editor->gitter() == StringGrid2)
        m_editor->schliessen();
    if (!QFileInfo::exists(Termine().ToDoDatei))
        return;
    zeilenAnzeigen(ToDoListeLaden(&m_basis));
}

void TFrameToDo::ToDoBlattSave()
{
    zeilenAnzeigen(::ToDoBlattSave(gitterZeilen(), &m_basis));
    emit gespeichert();
}

void TFrameToDo::ToDoZaehlerAnzeigen()
{
    if (!QFileInfo::exists(Termine().ToDoDatei))
        return;
    const bool leer = StringGrid2->rowCount() == 0
        || (StringGrid2->rowCount() == 1 && StringGrid2->zelle(0, 1).trimmed().isEmpty());
    grund(Panel9, leer ? QColor(244, 244, 244) : QColor(240, 218, 208));
    Panel9->setText(QStringLiteral("ToDo-Liste - noch zu erledigen: ") + QString::number(leer ? 0 : StringGrid2->rowCount())
                    + QStringLiteral(" Einträge"));
}

void TFrameToDo::zeileGewechselt()
{
    const int r = StringGrid2->currentRow();
    const bool erledigt = r >= 0 && StringGrid2->erledigt(r);
    Action_TGRID_ToDo_abgehakt->setIcon(erledigt ? OffenBild() : ErledigtBild());
    HinweisSetzen(Action_TGRID_ToDo_abgehakt, erledigt ? QStringLiteral("Aufgabe unerledigt|Aufgabe als unerledigt markieren")
                                                        : QStringLiteral("Aufgabe erledigt|Aufgabe als erledigt markieren"));
}

void TFrameToDo::setOffen(bool offen)
{
    ToDoOffen = offen || !m_faltbar;
    Imagezu->setVisible(m_faltbar && ToDoOffen);
    Imageauf->setVisible(m_faltbar && !ToDoOffen);
    StringGrid2->setVisible(ToDoOffen);
    m_spaltenKopf->setVisible(ToDoOffen);
    aktionenFreigeben();
    ToDoZaehlerAnzeigen();
    if (m_editor->gitter() == StringGrid2)
        m_editor->schliessen();
    emit gefaltet(ToDoOffen);
}

void TFrameToDo::aktionenFreigeben()
{
    for (QAction *a : {Action_TGRID_ToDo_abgehakt, Action_TGRID_ToDoEintragDelete, Action_TGRID_ToDoHinzufuegen,
                       Action_TGRID_ToDoDrucken, Action_TGRID_ToDoEditieren, Action_AlleErledigtenLoeschen,
                       Action_AlleLoeschen})
        a->setEnabled(ToDoOffen);
    ButtonLoeschen->setEnabled(ToDoOffen);
}

void TFrameToDo::Action_TGRID_ToDoAufklappenExecute()
{
    if (m_faltbar)
        setOffen(!ToDoOffen);
}

void TFrameToDo::Action_TGRID_ToDo_abgehaktExecute()
{
    const int r = StringGrid2->currentRow();
    if (r < 0)
        return;
    const QString status = StringGrid2->zelle(r, 1).trimmed().isEmpty() ? QStringLiteral("0")
        : StringGrid2->erledigt(r)                                       ? QStringLiteral("0")
                                                                         : QStringLiteral("1");
    StringGrid2->setZelle(r, 2, status);
    ToDoBlattSave();
    if (m_editor->gitter() == StringGrid2)
        m_editor->schliessen();
}

void TFrameToDo::Action_TGRID_ToDoHinzufuegenOnExecute()
{
    if (!ToDoOffen)
        setOffen(true);
    if (StringGrid2->rowCount() == 1 && StringGrid2->zelle(0, 1).trimmed().isEmpty()) {
        for (int c = 0; c < 3; ++c)
            StringGrid2->setZelle(0, c, QString());
        StringGrid2->setCurrentCell(0, 1);
    } else {
        StringGrid2->setRowCount(StringGrid2->rowCount() + 1);
        StringGrid2->setCurrentCell(StringGrid2->rowCount() - 1, 1);
    }
    EditorOeffnen();
}

void TFrameToDo::Action_TGRID_ToDoEintragDeleteExecute()
{
    const int r = StringGrid2->currentRow();
    if (r < 0)
        return;
    if (StringGrid2->erledigt(r))
        ToDoErledigtInTagesdatei(StringGrid2->zelle(r, 0));
    for (int c = 0; c < 3; ++c)
        StringGrid2->setZelle(r, c, QString());
    ToDoBlattSave();
}

void TFrameToDo::alleErledigtenLoeschen()
{
    loeschenNachFrage(QStringLiteral("Alle erledigten Einträge löschen! - Sind Sie sicher?"), true);
}

void TFrameToDo::alleLoeschen()
{
    loeschenNachFrage(QStringLiteral("Alle Einträge löschen! - Sind Sie sicher?"), false);
}

// Done tasks close their appointment first; Cancel changes nothing.
void TFrameToDo::loeschenNachFrage(const QString &frage, bool nurErledigte)
{
    if (platform::frage(frage, platform::MessageKind::Confirmation, platform::Button::Ok | platform::Button::Cancel)
        != platform::Button::Ok)
        return;
    for (int r = 0; r < StringGrid2->rowCount(); ++r) {
        const bool erledigt = StringGrid2->erledigt(r);
        if (nurErledigte && !erledigt)
            continue;
        if (erledigt)
            ToDoErledigtInTagesdatei(StringGrid2->zelle(r, 0));
        for (int c = 0; c < 3; ++c)
            StringGrid2->setZelle(r, c, QString());
    }
    ToDoBlattSave();
}

void TFrameToDo::Action_TGRID_ToDoDruckenExecute()
{
    ToDoBlattSave();
    const QString datei = SpezialOrdner(QStringLiteral("TEM"), 2) + QStringLiteral("ToDoList.txt");
    if (!platform::writeTextLines(datei, ToDoDruckzeilen())) {
        platform::meldung(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return;
    }
    DateiOeffnen(datei);
}

void TFrameToDo::EditorOeffnen()
{
    const int r = StringGrid2->currentRow();
    if (r < 0 || m_editor->istOffen())
        return;
    QString stempel = StringGrid2->zelle(r, 0).trimmed();
    if (stempel.isEmpty())
        stempel = platform::now().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    m_editor->oeffnen(StringGrid2, r, stempel, StringGrid2->zelle(r, 1));
}

void TFrameToDo::editorGespeichert()
{
    const int r = m_editor->zeile();
    if (m_editor->istOffen() && m_editor->geaendert() && r >= 0 && r < StringGrid2->rowCount()) {
        StringGrid2->setZelle(r, 0, m_editor->zeit());
        StringGrid2->setZelle(r, 1, m_editor->einzeiligerText());
        StringGrid2->setZelle(r, 2, QStringLiteral("0"));
        m_editor->schliessen();
        ToDoBlattSave();
        return;
    }
    m_editor->schliessen();
}
