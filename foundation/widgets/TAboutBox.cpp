#include "TAboutBox.h"

#include "FensterPosition.h"

#include <M_Operation.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(const QString &titel, const QString &beschreibung, std::function<QStringList()> statistik,
                     QWidget *parent)
    : QDialog(parent)
    , m_statistik(std::move(statistik))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Programm-Informationen"));
    auto *spalte = new QVBoxLayout(this);

    auto *name = new QLabel(titel, this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont gross = name->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    gross.setBold(true);
    name->setFont(gross);
    auto *schatten = new QGraphicsDropShadowEffect(name);
    schatten->setOffset(2, 2);
    schatten->setBlurRadius(2);
    name->setGraphicsEffect(schatten);
    spalte->addWidget(name);

    auto *beschreibungLabel = new QLabel(beschreibung, this);
    beschreibungLabel->setObjectName(QStringLiteral("Comments"));
    beschreibungLabel->setWordWrap(true);
    spalte->addWidget(beschreibungLabel);
    auto *hersteller = new QLabel(Herstellerzeile(), this);
    hersteller->setObjectName(QStringLiteral("Copyright"));
    spalte->addWidget(hersteller);

    auto *links = new QFormLayout;
    const struct {
        const char *text;
        QChar seite;
    } seiten[] = {{"Web:", QLatin1Char('W')}, {"Software:", QLatin1Char('D')}, {"Kontakt:", QLatin1Char('K')}};
    for (const auto &s : seiten) {
        const QString adresse = HerstellerSeite(s.seite);
        auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(adresse.toHtmlEscaped()), this);
        link->setToolTip(adresse);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        link->setOpenExternalLinks(false);
        connect(link, &QLabel::linkActivated, this, [adresse] { LinkOeffnen(adresse); });
        links->addRow(QLatin1String(s.text), link);
    }
    spalte->addLayout(links);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setFamilies({QStringLiteral("Courier New"), fest.family()});
    m_text->setFont(fest);
    // Room for "%-25s %16s" lines.
    m_text->setMinimumWidth(QFontMetrics(fest).horizontalAdvance(QString(44, QLatin1Char('x'))) + 40);
    m_text->setMinimumHeight(QFontMetrics(fest).lineSpacing() * 20);
    spalte->addWidget(m_text, 1);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_mehr = new QPushButton(QStringLiteral("&mehr..."), this);
    m_mehr->setVisible(bool(m_statistik));
    connect(m_mehr, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(m_mehr);
    spalte->addLayout(knoepfe);
    PositionMerken(this);
}

QString TAboutBox::Herstellerzeile()
{
    const QDateTime datum = DateiDatum(QCoreApplication::applicationFilePath());
    const int jahr = datum.isValid() ? datum.date().year() : 2014;
    return QStringLiteral("© ") + Herstellername() + QStringLiteral("-Software 2014-") + QString::number(jahr);
}

void TAboutBox::Button1Click()
{
    if (!m_statistik)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList zeilen = m_statistik();
    QGuiApplication::restoreOverrideCursor();
    m_text->setPlainText(zeilen.join(QLatin1Char('\n')));
}
