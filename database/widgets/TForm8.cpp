#include "TForm8.h"

#include "DM1.h"
#include "FensterPosition.h"
#include "M_Ostral_Start.h"
#include "UserInteraction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Wahl = TDMBeobachter::Form8Wahl;

TForm8::TForm8(const QString &pfad, QWidget *parent)
    : QDialog(parent)
    , m_pfad(pfad)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Mitteilung"));

    auto label = [this](const char *name, const QString &text, bool fett = false) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        if (fett) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    auto knopf = [this](const char *name, const QString &text, Wahl wahl) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, wahl] { waehlen(wahl); });
        return b;
    };

    auto *symbol = new QLabel(this);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignTop);
    auto *texte = new QVBoxLayout;
    texte->addWidget(label("Label1",
                           QStringLiteral("Die ausgewählte Datei ist keine ordnungsgemäße Adressen-Datei für diese "
                                          "Programmversion!"),
                           true));
    QLabel *datei = label("LabelDatei", pfad);
    datei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texte->addWidget(datei);
    texte->addWidget(label("Label2", QStringLiteral("Die Tabellstruktur wurde seit Ihrer letzten Version erweitert.")));
    texte->addSpacing(6);
    texte->addWidget(label("Label3", QStringLiteral("Was möchten Sie tun?")));
    auto *oben = new QHBoxLayout;
    oben->addWidget(symbol);
    oben->addLayout(texte, 1);

    QPushButton *update = knopf("BitBtnUpdate", QStringLiteral("Datenbank - Update..."), Wahl::Update);
    update->setDefault(true);
    if (ProgrammPfad(QStringLiteral("Migrano")).isEmpty())
        update->setToolTip(QStringLiteral("Das Update-Programm \"Migrano\" ist nicht installiert."));
    auto *andere = new QHBoxLayout;
    andere->addWidget(knopf("BitBtnOeffnen", QStringLiteral("andere Adressdatei öffnen..."), Wahl::AndereOeffnen));
    andere->addWidget(knopf("BitBtnNeu", QStringLiteral("Neue Adressdatei..."), Wahl::Neu));
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(knopf("BitBtnAbbrechen", QStringLiteral("Abbrechen"), Wahl::Abbrechen));

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addWidget(update);
    spalte->addWidget(label("Label4", QStringLiteral("oder...")));
    spalte->addLayout(andere);
    spalte->addSpacing(8);
    spalte->addLayout(unten);
    setMinimumWidth(460);
    PositionMerken(this);
}

void TForm8::waehlen(Wahl wahl)
{
    if (wahl == Wahl::Update && ProgrammPfad(QStringLiteral("Migrano")).isEmpty()) {
        // Nothing to hand over to: the user may still choose another way.
        platform::meldung(UpdateProgrammFehltText(m_pfad), platform::MessageKind::Warning);
        return;
    }
    m_wahl = wahl;
    if (wahl == Wahl::Abbrechen)
        reject();
    else
        accept();
}

Wahl TForm8::ausfuehren(QWidget *parent, const QString &pfad)
{
    TForm8 dialog(pfad, parent);
    dialog.exec();
    return dialog.wahl();
}
