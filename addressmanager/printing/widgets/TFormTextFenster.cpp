#include "TFormTextFenster.h"

#include "Druckvorschau.h"

#include <FensterPosition.h>
#include <M_Druck.h>
#include <M_Operation.h>
#include <Textausgabe.h>
#include <Textfensterschrift.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <Clock.h>

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>

namespace {

const QString kFilter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");

QString mitEndung(const QString &datei)
{
    return QFileInfo(datei).suffix().isEmpty() ? datei + QStringLiteral(".txt") : datei;
}

} // namespace

TFormTextFenster::TFormTextFenster(const QString &programmschluessel, QWidget *parent)
    : QMainWindow(parent)
    , m_schluessel(programmschluessel)
{
    setObjectName(QStringLiteral("Text-Fenster"));
    setWindowTitle(QStringLiteral("Text-Fenster"));
    m_memo = new QTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setAcceptRichText(true);
    m_memo->setFont(TextfensterSchrift(m_schluessel));
    m_memo->setLineWrapMode(QTextEdit::NoWrap);
    setCentralWidget(m_memo);

    QToolBar *leiste = addToolBar(QStringLiteral("Text"));
    leiste->setObjectName(QStringLiteral("ToolBarText"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto aktion = [&](const QString &text, auto &&funktion, const QKeySequence &taste = {}) {
        QAction *a = leiste->addAction(text, this, funktion);
        if (!taste.isEmpty())
            a->setShortcut(taste);
        return a;
    };
    aktion(QStringLiteral("Beenden"), [this] { close(); });
    leiste->addSeparator();
    aktion(QStringLiteral("Datei Neu"), [this] { DateiNeu(); }, QKeySequence::New);
    aktion(QStringLiteral("Öffnen..."), [this] { Oeffnen(); }, QKeySequence::Open);
    aktion(QStringLiteral("Datei einfügen..."), [this] { DateiEinfuegen(); });
    aktion(QStringLiteral("Speichern..."), [this] { Speichern(); }, QKeySequence::Save);
    leiste->addSeparator();
    aktion(QStringLiteral("Druckvorschau"), [this] { Druckvorschau(); }, QKeySequence::Print);
    auto *format = new QActionGroup(this);
    QAction *hoch = aktion(QStringLiteral("Hochformat"), [this] { setQuerformat(false); });
    QAction *quer = aktion(QStringLiteral("Querformat"), [this] { setQuerformat(true); });
    for (QAction *a : {hoch, quer}) {
        a->setCheckable(true);
        format->addAction(a);
    }
    hoch->setChecked(true);
    leiste->addSeparator();
    aktion(QStringLiteral("Rückgängig"), [this] { m_memo->undo(); });
    aktion(QStringLiteral("Ausschneiden"), [this] { m_memo->cut(); });
    aktion(QStringLiteral("Kopieren"), [this] { m_memo->copy(); });
    aktion(QStringLiteral("Einfügen"), [this] { m_memo->paste(); });
    leiste->addSeparator();
    aktion(QStringLiteral("Uhrzeit einfügen"), [this] { UhrzeitEinfuegen(); });
    aktion(QStringLiteral("Datum einfügen"), [this] { DatumEinfuegen(); });
    aktion(QStringLiteral("Sortieren"), [this] { Sortieren(); });
    aktion(QStringLiteral("A+"), [this] { SchriftGroesser(); })->setToolTip(QStringLiteral("Schrift größer"));
    aktion(QStringLiteral("A-"), [this] { SchriftKleiner(); })->setToolTip(QStringLiteral("Schrift kleiner"));
    leiste->addSeparator();
    aktion(QStringLiteral("Export Textverarbeitung"), [this] { ExportTextverarbeitung(); });

    m_schriftStatus = new QLabel(this);
    m_dateiStatus = new QLabel(this);
    statusBar()->addWidget(m_schriftStatus);
    statusBar()->addWidget(m_dateiStatus, 1);
    connect(m_memo->document(), &QTextDocument::modificationChanged, this, [this] { statusAktualisieren(); });
    m_speicherordner = SpezialOrdner(QStringLiteral("EIG"), 0);
    resize(800, 600);
    PositionMerken(this, true);
    statusAktualisieren();
}

void TFormTextFenster::zeilenZeigen(const QStringList &zeilen)
{
    m_memo->setPlainText(zeilen.join(QLatin1Char('\n')));
    m_memo->document()->setModified(true);
    m_datei.clear();
    statusAktualisieren();
}

void TFormTextFenster::memoLaden(const QString &text)
{
    m_memo->setPlainText(text);
    m_memo->document()->setModified(false);
    statusAktualisieren();
}

void TFormTextFenster::setSpeicherordner(const QString &ordner)
{
    m_speicherordner = PfadNormieren(ordner, true);
}

QStringList TFormTextFenster::zeilen() const
{
    return m_memo->toPlainText().split(QLatin1Char('\n'));
}

QString TFormTextFenster::text() const
{
    return m_memo->toPlainText();
}

bool TFormTextFenster::geaendert() const
{
    return m_memo->document()->isModified();
}

void TFormTextFenster::DateiNeu()
{
    m_memo->clear();
    m_datei.clear();
    m_memo->document()->setModified(false);
    statusAktualisieren();
}

bool TFormTextFenster::Oeffnen(const QString &vorgabe)
{
    QString datei = vorgabe;
    if (datei.isEmpty()) {
        const auto wahl = platform::userInteraction().chooseOpenFile(QStringLiteral("Öffnen..."),
                                                                     SpezialOrdner(QStringLiteral("EIG"), 0), kFilter);
        if (!wahl || wahl->isEmpty())
            return false;
        datei = *wahl;
    }
    const auto inhalt = platform::readTextFile(datei);
    if (!inhalt) {
        platform::meldung(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" kann nicht gelesen werden."),
                          platform::MessageKind::Error);
        return false;
    }
    m_memo->setPlainText(*inhalt);
    m_memo->document()->setModified(false);
    m_datei = datei;
    statusAktualisieren();
    return true;
}

bool TFormTextFenster::DateiEinfuegen(const QString &vorgabe)
{
    QString datei = vorgabe;
    if (datei.isEmpty()) {
        const auto wahl = platform::userInteraction().chooseOpenFile(QStringLiteral("Datei einfügen..."),
                                                                     SpezialOrdner(QStringLiteral("EIG"), 0), kFilter);
        if (!wahl || wahl->isEmpty())
            return false;
        datei = *wahl;
    }
    const auto inhalt = platform::readTextFile(datei);
    if (!inhalt)
        return false;
    m_memo->textCursor().insertText(*inhalt);
    return true;
}

bool TFormTextFenster::Speichern(const QString &vorgabe)
{
    QString datei = vorgabe;
    if (datei.isEmpty()) {
        OrdnerSicherstellen(m_speicherordner);
        const QString vorschlag = m_datei.isEmpty()
                                      ? m_speicherordner + FreierDateiname(m_speicherordner, QStringLiteral("Unbenannt"), QStringLiteral("txt"))
                                      : m_datei;
        const auto wahl = platform::userInteraction().chooseSaveFile(QStringLiteral("Speichern..."), vorschlag, kFilter);
        if (!wahl || wahl->isEmpty())
            return false;
        datei = mitEndung(*wahl);
    }
    if (!TextfensterSpeichern(datei, m_memo->toPlainText(), m_memo->toHtml())) {
        platform::meldung(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" kann nicht gespeichert werden."),
                          platform::MessageKind::Error);
        return false;
    }
    m_datei = datei;
    m_memo->document()->setModified(false);
    statusAktualisieren();
    return true;
}

void TFormTextFenster::Druckvorschau()
{
    Zeilenbericht z;
    z.zeilen = zeilen();
    z.schrift = m_memo->font();
    z.querformat = m_quer;
    z.titel = QStringLiteral("Text-Fenster");
    BerichtVorschau(ZeilenBericht(z), StandardDrucker(), this);
}

void TFormTextFenster::setQuerformat(bool quer)
{
    m_quer = quer;
}

void TFormTextFenster::UhrzeitEinfuegen()
{
    m_memo->textCursor().insertText(platform::now().toString(QStringLiteral("hh:mm")) + QLatin1Char(' '));
}

void TFormTextFenster::DatumEinfuegen()
{
    m_memo->textCursor().insertText(platform::today().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' '));
}

void TFormTextFenster::Sortieren()
{
    QTextCursor c = m_memo->textCursor();
    if (!c.hasSelection()) {
        m_memo->setPlainText(ZeilenSortieren(zeilen()).join(QLatin1Char('\n')));
        m_memo->document()->setModified(true);
        return;
    }
    // The selected lines, from the start of the first to the end of the last.
    const int anfang = m_memo->document()->findBlock(c.selectionStart()).position();
    const QTextBlock letzter = m_memo->document()->findBlock(c.selectionEnd());
    const int ende = letzter.position() + letzter.length() - 1;
    c.setPosition(anfang);
    c.setPosition(ende, QTextCursor::KeepAnchor);
    const QStringList auswahl = c.selection().toPlainText().split(QLatin1Char('\n'));
    c.insertText(ZeilenSortieren(auswahl).join(QLatin1Char('\n')));
}

void TFormTextFenster::SchriftGroesser()
{
    QFont f = m_memo->font();
    f.setPointSizeF(std::min(72.0, f.pointSizeF() + 1));
    m_memo->setFont(f);
    TextfensterSchriftSpeichern(m_schluessel, f);
    statusAktualisieren();
}

void TFormTextFenster::SchriftKleiner()
{
    QFont f = m_memo->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    m_memo->setFont(f);
    TextfensterSchriftSpeichern(m_schluessel, f);
    statusAktualisieren();
}

void TFormTextFenster::ExportTextverarbeitung()
{
    if (TextExportieren(m_memo->toPlainText()).isEmpty())
        platform::meldung(QStringLiteral("Die Exportdatei kann nicht geschrieben werden."), platform::MessageKind::Error);
}

void TFormTextFenster::statusAktualisieren()
{
    const QFont f = m_memo->font();
    m_schriftStatus->setText(QString::number(f.pointSizeF()) + QLatin1Char(' ') + f.family());
    m_dateiStatus->setText(m_datei + (geaendert() ? QStringLiteral(" *") : QString()));
}
