#include "TForm20.h"

#include "FensterPosition.h"
#include "Listenbereich.h"
#include "M_Operation.h"
#include "TextFile.h"
#include "UserInteraction.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm20::TForm20(Listenbereich &bereich, QWidget *parent)
    : QDialog(parent)
    , m_bereich(bereich)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("SQL-Abfrage"));
    resize(620, 420);
    auto *spalte = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    spalte->addWidget(m_text, 1);
    auto *reihe = new QHBoxLayout;
    auto knopf = [&](const char *name, const QString &text, auto tun) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, tun);
        reihe->addWidget(b);
        return b;
    };
    knopf("BitBtnAusfuehren", QStringLiteral("SQL-Aweisung ausführen"), [this] { Ausfuehren(); });
    knopf("BitBtnOeffnen", QStringLiteral("Öffnen"), [this] { Oeffnen(); });
    knopf("BitBtnSpeichern", QStringLiteral("Speichern"), [this] { Speichern(); });
    reihe->addStretch();
    knopf("BitBtnSchliessen", QStringLiteral("Schließen"), [this] { close(); });
    spalte->addLayout(reihe);
    PositionMerken(this, true);
}

QString TForm20::text() const
{
    return m_text->toPlainText();
}

void TForm20::setText(const QString &text)
{
    m_text->setPlainText(text);
}

void TForm20::Ausfuehren()
{
    m_bereich.SqlTextAusfuehren(text());
}

bool TForm20::Oeffnen()
{
    const QString ordner = m_bereich.lauf().sqlOrdner();
    if (ordner.isEmpty() || !OrdnerSicherstellen(ordner))
        return false;
    const auto datei = platform::userInteraction().chooseOpenFile(
        QStringLiteral("SQL-Abfrage öffnen..."), ordner,
        QStringLiteral("SQL-Abfrage-Dateien (*.SQL)|*.sql|alle Dateien (*.*)|*.*"));
    if (!datei || datei->isEmpty())
        return false;
    const std::optional<QString> text = platform::readTextFile(*datei);
    if (!text) {
        platform::meldung(QStringLiteral("Die Datei \"") + *datei + QStringLiteral("\" konnte nicht gelesen werden."),
                          platform::MessageKind::Error);
        return false;
    }
    setText(platform::textLines(*text).join(QLatin1Char('\n')));
    return true;
}

bool TForm20::Speichern()
{
    const QString ordner = m_bereich.lauf().sqlOrdner();
    if (ordner.isEmpty() || !OrdnerSicherstellen(ordner))
        return false;
    const auto datei = platform::userInteraction().chooseSaveFile(
        QStringLiteral("SQL-Abfrage speichern unter..."), ordner + m_bereich.lauf().sqlVorschlag(),
        QStringLiteral("SQL-Abfrage-Dateien (*.SQL)|*.sql|alle Dateien (*.*)|*.*"));
    if (!datei || datei->isEmpty())
        return false;
    QString ziel = *datei;
    if (QFileInfo(ziel).suffix().isEmpty())
        ziel += QStringLiteral(".sql");
    QFile f(ziel);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text().toUtf8()) < 0) {
        platform::meldung(QStringLiteral("Die Datei \"") + ziel + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return false;
    }
    f.close();
    m_bereich.MenuErstellung1();
    return true;
}

void TForm20::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    emit sichtbarGeaendert(true);
}

void TForm20::hideEvent(QHideEvent *ereignis)
{
    QDialog::hideEvent(ereignis);
    emit sichtbarGeaendert(false);
}
