#include "TFrameTGrid.h"

#include "TCalPSuperLong.h"
#include "TFrameToDo.h"
#include "TerminEditor.h"
#include "TerminGitter.h"
#include "Terminbilder.h"

#include <M_Operation.h>
#include <M_Telefon_Anwahl.h>
#include <UserInteraction.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTime>
#include <QVBoxLayout>

TFrameTGrid::TFrameTGrid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrameTGrid1"));
    m_blatt = new QWidget(this);
    m_blatt->setObjectName(QStringLiteral("PanelTermine"));
    auto *datum = new QWidget(m_blatt);
    datum->setObjectName(QStringLiteral("PanelDatumsbegrenzung"));
    auto *datumReihe = new QHBoxLayout(datum);
    datumReihe->setContentsMargins(0, 0, 0, 0);
    TCalPSuperLong1 = new TCalPSuperLong(datum);
    datumReihe->addWidget(TCalPSuperLong1);
    StringGrid1 = new TerminGitter(TerminGitter::Art::Tagesblatt, m_blatt);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    m_zeichner = static_cast<TerminZeichner *>(StringGrid1->itemDelegate());
    auto *blattSpalte = new QVBoxLayout(m_blatt);
    blattSpalte->setContentsMargins(0, 0, 0, 0);
    blattSpalte->setSpacing(2);
    blattSpalte->addWidget(datum);
    blattSpalte->addWidget(StringGrid1, 1);

    PanelTerminEditor = new TerminEditor(m_blatt);
    PanelToDo = new TFrameToDo(true, PanelTerminEditor, this);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    spalte->addWidget(m_blatt, 1);
    spalte->addWidget(PanelToDo);

    PopupSchlagwort = new QMenu(this);
    PopupSchlagwort->setObjectName(QStringLiteral("PopupSchlagwort"));
    PanelTerminEditor->setSchlagwortMenue(PopupSchlagwort);

    Action_TGRID_UhrzeitHinzu = aktion("Action_TGRID_UhrzeitHinzu", QStringLiteral("Uhrzeit hinzufügen"),
                                       QStringLiteral("Uhrzeit hinzufügen"));
    Action_TGRID_UhrzeitHinzu->setShortcut(Qt::Key_Insert);
    Action_TGRID_OpenTerminVorlage = aktion(
        "Action_TGRID_OpenTerminVorlage", QStringLiteral("Terminvorlage öffnen"),
        QStringLiteral("Termin-Vorlage anpassen|Öffnet die Termin-Vorlage um diese an die eigenen Bedürfnisse anzupassen "
                       "(Sie können Uhrzeiten hinzufügen oder entfernen)"));
    Action_TGRID_TerminZeileDelete = aktion("Action_TGRID_TerminZeileDelete", QStringLiteral("komplette Termin-Zeile löschen"),
                                            QStringLiteral("aktuelle Termin-Zeile (mit Uhrzeit) löschen"));
    Action_TGRID_TerminZeileDelete->setVisible(false);
    Action_TGRID_Menuaktualisieren = aktion("Action_TGRID_Menuaktualisieren", QStringLiteral("Menü aktualisieren"),
                                            QStringLiteral("Listen neu laden"));
    Action_TGRID_Termin_PfadExplorer = aktion("Action_TGRID_Termin_PfadExplorer", QStringLiteral("Terminpfad im Explorer öffen"),
                                              QStringLiteral("Explorer im Terminpfad iöffen"));
    Action_TGRID_OpenSchlagwort = aktion("Action_TGRID_OpenSchlagwort", QStringLiteral("Schlagwortliste öffnen"),
                                         QStringLiteral("Schlagwortliste öffnen bzw. bearbeiten"));
    Action_TGRID_TerminEintragDelete = aktion("Action_TGRID_TerminEintragDelete", QStringLiteral("Termineintrag löschen"),
                                              QStringLiteral("Termineintrag löschen"));
    Action_TGRID_TerminEintragDelete->setShortcut(QKeySequence::Delete);
    Action_TGRID_TerminEditieren = aktion("Action_TGRID_TerminEditieren", QStringLiteral("Termin bearbeiten"),
                                          QStringLiteral("Termin bearbeiten"));
    Action_TGRID_TerminEditieren->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return)});
    Action_TGRID_Termin_checked = aktion("Action_TGRID_Termin_checked", QString(), QStringLiteral("Termin als erledigt markieren"));
    Action_TGRID_Termin_checked->setIcon(ErledigtBild());
    Action_TGRID_Termin_checked->setShortcut(Qt::Key_Space);
    for (QAction *a : {Action_TGRID_UhrzeitHinzu, Action_TGRID_TerminEintragDelete, Action_TGRID_TerminEditieren,
                       Action_TGRID_Termin_checked}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        StringGrid1->addAction(a);
    }

    PopupMenu1 = new QMenu(StringGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Action_TGRID_TerminEditieren);
    PopupMenu1->addAction(Action_TGRID_Termin_checked);
    Action_TGRID_Termin_checked->setText(QStringLiteral("Termin erledigt / unerledigt"));
    PopupMenu1->addAction(Action_TGRID_UhrzeitHinzu);
    PopupMenu1->addAction(Action_TGRID_TerminEintragDelete);
    PopupMenu1->addAction(Action_TGRID_TerminZeileDelete);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Action_TGRID_OpenTerminVorlage);
    PopupMenu1->addAction(Action_TGRID_OpenSchlagwort);
    PopupMenu1->addAction(Action_TGRID_Menuaktualisieren);
    PopupMenu1->addAction(Action_TGRID_Termin_PfadExplorer);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &wo) {
        const QModelIndex i = StringGrid1->indexAt(wo);
        if (i.isValid())
            StringGrid1->setCurrentCell(i.row(), i.column());
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(wo));
    });

    connect(Action_TGRID_UhrzeitHinzu, &QAction::triggered, this, &TFrameTGrid::UhrzeitHinzu);
    connect(Action_TGRID_OpenTerminVorlage, &QAction::triggered, this, [] { TerminVorlageOeffnen(); });
    connect(Action_TGRID_Menuaktualisieren, &QAction::triggered, this, &TFrameTGrid::SchlagwortMenueAufbauen);
    connect(Action_TGRID_Termin_PfadExplorer, &QAction::triggered, this, [] { TerminordnerOeffnen(); });
    connect(Action_TGRID_OpenSchlagwort, &QAction::triggered, this, [] { SchlagwortlisteOeffnen(); });
    connect(Action_TGRID_TerminEintragDelete, &QAction::triggered, this, &TFrameTGrid::Action_TGRID_TerminEintragDeleteExecute);
    connect(Action_TGRID_TerminEditieren, &QAction::triggered, this, &TFrameTGrid::EditorOeffnen);
    connect(Action_TGRID_Termin_checked, &QAction::triggered, this, &TFrameTGrid::Action_TGRID_Termin_abgehaktOnClick);
    connect(PanelTerminEditor, &TerminEditor::speichernVerlangt, this, [this] {
        if (PanelTerminEditor->gitter() == StringGrid1)
            EditorSave();
    });
    connect(StringGrid1, &TerminGitter::doppelklick, this, [this](int, int spalte) {
        if (spalte == 0)
            UhrzeitHinzu();
        else if (spalte == 2)
            Action_TGRID_Termin_abgehaktOnClick();
        else
            EditorOeffnen();
    });
    connect(StringGrid1, &QTableWidget::cellPressed, PanelTerminEditor, [this] { PanelTerminEditor->schliessen(); });
    connect(PanelToDo->StringGrid2, &QTableWidget::cellPressed, PanelTerminEditor, [this] {
        if (PanelTerminEditor->gitter() == StringGrid1)
            PanelTerminEditor->schliessen();
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, &TFrameTGrid::zeileGewechselt);
    connect(StringGrid1->verticalScrollBar(), &QScrollBar::valueChanged, PanelTerminEditor, &TerminEditor::nachfuehren);
    connect(PanelToDo, &TFrameToDo::gefaltet, this, &TFrameTGrid::faltungAnwenden);
    connect(TCalPSuperLong1, &TCalPSuperLong::AlleLabelDblClick, this, [this] {
        if (const auto tag = KalenderDatumHolen())
            emit kalenderDatum(*tag);
    });
}

QAction *TFrameTGrid::aktion(const char *name, const QString &text, const QString &hinweis)
{
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    HinweisSetzen(a, hinweis);
    return a;
}

QList<QAction *> TFrameTGrid::menueAktionen() const
{
    // Saving belongs to the open editor and is not repeated in the menu.
    return {Action_TGRID_TerminEditieren, Action_TGRID_Menuaktualisieren, Action_TGRID_OpenTerminVorlage,
            Action_TGRID_Termin_PfadExplorer, Action_TGRID_TerminZeileDelete};
}

void TFrameTGrid::INITIAL()
{
    SchlagwortMenueAufbauen();
    PanelToDo->laden();
    FrameResize();
    PanelToDo->setOffen(false);
}

void TFrameTGrid::faltungAnwenden(bool offen)
{
    auto *spalte = static_cast<QVBoxLayout *>(layout());
    spalte->setStretchFactor(PanelToDo, offen ? 1 : 0);
    PanelToDo->setMaximumHeight(offen ? QWIDGETSIZE_MAX : PanelToDo->kopfHoehe());
    PanelToDo->setMinimumHeight(offen ? 0 : PanelToDo->kopfHoehe());
    if (PanelTerminEditor->istOffen())
        PanelTerminEditor->schliessen();
    FrameResize();
}

void TFrameTGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FrameResize();
}

void TFrameTGrid::FrameResize()
{
    StringGrid1->spaltenAnpassen();
    PanelToDo->StringGrid2->spaltenAnpassen();
    PanelTerminEditor->nachfuehren();
}

int TFrameTGrid::zeileMitZeit(const QString &zeit) const
{
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        if (StringGrid1->zelle(r, 0) == zeit)
            return r;
    }
    return -1;
}

bool TFrameTGrid::T_TerminBlattLaden()
{
    TerminWerte &w = Termine();
    TCalPSuperLong1->SetDatum(w.GewaehltesDatum.date());
    const bool vorhanden = QFileInfo(w.Tagesdatei).isFile();
    PanelTerminEditor->schliessen();
    m_zeichner->arbeitsbeginn = w.Arbeitszeitbeginn;
    if (!QFileInfo(TerminPfad() + QStringLiteral("N_Terminzeiten.txt")).isFile())
        return vorhanden; // without a template the sheet keeps its rows
    TagesdateiLaden();
    int erste = -1;
    const QList<Tageszeile> reihen =
        TagesblattZeilen(Vorlagezeiten(), vorhanden ? w.Tageszeilen : QStringList(), &erste);
    QList<QStringList> zeilen;
    for (const Tageszeile &z : reihen)
        zeilen.append({z.zeit, z.text, z.status});
    StringGrid1->zeilenSetzen(zeilen);
    if (erste < 0)
        erste = zeileMitZeit(BenutzerWertLesen(QStringLiteral("Arbeitsbeginn"), QStringLiteral("08:00")).trimmed());
    if (erste >= 0) {
        StringGrid1->obersteZeileSetzen(erste);
        StringGrid1->setCurrentCell(erste, 0);
    } else if (StringGrid1->rowCount() > 0) {
        StringGrid1->setCurrentCell(0, 0);
    }
    FrameResize();
    zeileGewechselt();
    return vorhanden;
}

Tagesspeicherung TFrameTGrid::TagesblattSpeichern()
{
    QList<Tageszeile> zeilen;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        zeilen.append({StringGrid1->zelle(r, 0), StringGrid1->zelle(r, 1), StringGrid1->zelle(r, 2)});
    const Tagesspeicherung art = ::TagesblattSpeichern(zeilen);
    if (art == Tagesspeicherung::Fehler) {
        platform::meldung(QStringLiteral("Die Termindatei \"") + Termine().Tagesdatei
                              + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return art;
    }
    // Show the day as it is on disk, with what other workstations added.
    ladenAmPlatz();
    emit tagGespeichert(art);
    return art;
}

void TFrameTGrid::ladenAmPlatz()
{
    const int oben = StringGrid1->obersteZeile();
    const QString zeit = StringGrid1->zelle(StringGrid1->currentRow(), 0);
    const int spalte = qMax(0, StringGrid1->currentColumn());
    T_TerminBlattLaden();
    StringGrid1->obersteZeileSetzen(oben);
    const int r = zeileMitZeit(zeit);
    if (r >= 0)
        StringGrid1->setCurrentCell(r, spalte);
}

void TFrameTGrid::neuLadenWennGeaendert()
{
    const TerminWerte &w = Termine();
    if (PanelTerminEditor->istOffen() || w.TagesbasisDatei != w.Tagesdatei)
        return;
    if (TagesdateiLesen(w.Tagesdatei).value_or(QStringList()) != w.Tagesbasis)
        ladenAmPlatz();
}

void TFrameTGrid::zeileGewechselt()
{
    const int r = StringGrid1->currentRow();
    if (r < 0)
        return;
    const QString zeit = StringGrid1->zelle(r, 0);
    const bool erledigt = StringGrid1->erledigt(r);
    Action_TGRID_Termin_checked->setIcon(erledigt ? OffenBild() : ErledigtBild());
    Action_TGRID_Termin_checked->setToolTip(zeit + (erledigt ? QStringLiteral(" Termin unerledigt") : QStringLiteral(" Termin erledigt")));
    Action_TGRID_Termin_checked->setStatusTip(erledigt ? QStringLiteral("Termin als unerledigt markieren")
                                                       : QStringLiteral("Termin als erledigt markieren"));
}

void TFrameTGrid::EditorOeffnen()
{
    const int r = StringGrid1->currentRow();
    if (r < 0 || PanelTerminEditor->istOffen() || !StringGrid1->isVisible())
        return;
    PanelTerminEditor->oeffnen(StringGrid1, r, StringGrid1->zelle(r, 0).trimmed(), StringGrid1->zelle(r, 1));
}

void TFrameTGrid::EditorSave()
{
    const int r = PanelTerminEditor->zeile();
    if (PanelTerminEditor->istOffen() && PanelTerminEditor->geaendert() && r >= 0 && r < StringGrid1->rowCount()) {
        StringGrid1->setZelle(r, 0, PanelTerminEditor->zeit());
        StringGrid1->setZelle(r, 1, PanelTerminEditor->einzeiligerText());
        StringGrid1->setZelle(r, 2, QStringLiteral("0")); // an edited entry is open again
        PanelTerminEditor->schliessen();
        TagesblattSpeichern();
        return;
    }
    PanelTerminEditor->schliessen();
}

void TFrameTGrid::Action_TGRID_Termin_abgehaktOnClick()
{
    const int r = StringGrid1->currentRow();
    if (r < 0)
        return;
    const bool text = !StringGrid1->zelle(r, 1).trimmed().isEmpty();
    StringGrid1->setZelle(r, 2, text && !StringGrid1->erledigt(r) ? QStringLiteral("1") : QStringLiteral("0"));
    PanelTerminEditor->schliessen();
    TagesblattSpeichern();
}

void TFrameTGrid::Action_TGRID_TerminEintragDeleteExecute()
{
    const int r = StringGrid1->currentRow();
    if (r < 0)
        return;
    for (int c = 0; c < 3; ++c)
        StringGrid1->setZelle(r, c, QString());
    TagesblattSpeichern();
}

void TFrameTGrid::UhrzeitHinzu()
{
    const int r = StringGrid1->currentRow();
    const auto antwort = platform::userInteraction().inputText(QStringLiteral("Uhrzeit"),
                                                               QStringLiteral("Fügen Sie eine neue Uhrzeit hier ein!"),
                                                               r >= 0 ? StringGrid1->zelle(r, 0) : QString());
    if (!antwort)
        return;
    const QString zeit = antwort->trimmed();
    if (zeit.size() != 5 || zeit.at(2) != QLatin1Char(':') || !QTime::fromString(zeit, QStringLiteral("hh:mm")).isValid()
        || zeileMitZeit(zeit) >= 0)
        return;
    const int oben = StringGrid1->obersteZeile();
    Termine().Tageszeilen.append(zeit);
    if (!TagesdateiSchreiben()) {
        platform::meldung(QStringLiteral("Die Termindatei \"") + Termine().Tagesdatei
                              + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return;
    }
    T_TerminBlattLaden();
    StringGrid1->obersteZeileSetzen(oben);
    const int neu = zeileMitZeit(zeit);
    if (neu >= 0)
        StringGrid1->setCurrentCell(neu, 1);
    emit tagGespeichert(Tagesspeicherung::Geschrieben);
}

void TFrameTGrid::T_AdresseHinzu(const QString &text)
{
    const int r = StringGrid1->currentRow();
    if (r < 0)
        return;
    QString neu = StringGrid1->zelle(r, 1) + QLatin1Char(' ') + text;
    while (!neu.isEmpty() && neu.front().isSpace())
        neu.remove(0, 1);
    StringGrid1->setZelle(r, 1, neu);
    TagesblattSpeichern();
}

QString TFrameTGrid::T_GetTelefonnummer() const
{
    const int r = StringGrid1->currentRow();
    return r >= 0 ? TerminNummer(StringGrid1->zelle(r, 1)) : QString();
}

void TFrameTGrid::SchlagwortMenueAufbauen()
{
    for (QAction *a : PopupSchlagwort->actions()) {
        if (a->data().toInt() == 999) {
            PopupSchlagwort->removeAction(a);
            a->deleteLater();
        }
    }
    if (PopupSchlagwort->isEmpty()) {
        PopupSchlagwort->addAction(Action_TGRID_OpenSchlagwort);
        PopupSchlagwort->addAction(Action_TGRID_Menuaktualisieren);
        PopupSchlagwort->addSeparator();
    }
    for (const QString &wort : Schlagwoerter()) {
        QAction *a = PopupSchlagwort->addAction(wort);
        a->setData(999);
        HinweisSetzen(a, QStringLiteral("Schlagwort \"") + wort + QStringLiteral("\" anhängen"));
        connect(a, &QAction::triggered, this, [this, wort] { SchlagwortInsert(wort); });
    }
}

void TFrameTGrid::SchlagwortInsert(const QString &schlagwort)
{
    if (PanelTerminEditor->istOffen()) {
        PanelTerminEditor->einfuegen(schlagwort + QStringLiteral(", "));
        return;
    }
    const int r = StringGrid1->currentRow();
    if (r < 0)
        return;
    StringGrid1->setZelle(r, 1, (StringGrid1->zelle(r, 1) + QLatin1Char(' ') + schlagwort + QStringLiteral(", ")).trimmed());
    StringGrid1->setZelle(r, 2, QStringLiteral("0"));
    TagesblattSpeichern();
}

void TFrameTGrid::texteEinfuegen(const QStringList &texte)
{
    for (const QString &t : texte) {
        if (PanelTerminEditor->istOffen()) {
            PanelTerminEditor->einfuegen(QLatin1Char(' ') + t + QLatin1Char(' '));
            continue;
        }
        const int r = StringGrid1->currentRow();
        if (r < 0)
            return;
        StringGrid1->setZelle(r, 1, (StringGrid1->zelle(r, 1) + QLatin1Char(' ') + t).trimmed());
        TagesblattSpeichern();
    }
}
