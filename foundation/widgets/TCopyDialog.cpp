#include "TCopyDialog.h"

#include "FensterPosition.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TCopyDialog::TCopyDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CopyDialog"));
    setWindowTitle(QStringLiteral("Bestätigung"));

    auto *symbol = new QLabel(this);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignTop);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("LabelText"));
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(320);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *oben = new QHBoxLayout;
    oben->addWidget(symbol);
    oben->addWidget(m_text, 1);

    auto knopf = [this](const char *name, const QString &text, KopierWahl wahl) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, wahl] {
            m_wahl = wahl;
            if (wahl == KopierWahl::Abbrechen)
                reject();
            else
                accept();
        });
        return b;
    };
    QPushButton *kopieren = knopf("ButtonKopieren", QStringLiteral("&Kopieren"), KopierWahl::Kopieren);
    QPushButton *verschieben = knopf("ButtonVerschieben", QStringLiteral("&Verschieben"), KopierWahl::Verschieben);
    QPushButton *abbrechen = knopf("ButtonAbbrechen", QStringLiteral("&Abbrechen"), KopierWahl::Abbrechen);
    kopieren->setDefault(true);

    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(kopieren);
    unten->addWidget(verschieben);
    unten->addWidget(abbrechen);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addLayout(unten);
    PositionMerken(this);
}

void TCopyDialog::setText(const QString &text)
{
    m_text->setText(text);
    adjustSize();
}

KopierWahl TCopyDialog::frage(const QString &titel, const QString &text)
{
    setWindowTitle(titel);
    setText(text);
    m_wahl = KopierWahl::Abbrechen; // Escape and the window's close button
    exec();
    return m_wahl;
}
