#include "TFormSplash.h"

#include <M_Operation.h>
#include <TAboutBox.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TFormSplash::TFormSplash(const QString &titel, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setStyleSheet(QStringLiteral("QFrame { background: #003f7f; color: white; }"));
    auto *spalte = new QVBoxLayout(rahmen);
    auto *name = new QLabel(titel, rahmen);
    name->setObjectName(QStringLiteral("LabelTitel"));
    QFont gross = name->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    name->setFont(gross);
    auto *art = new QLabel(QStringLiteral("Adressen-, Termin-, Auftrags- und Dokumentverwaltung"), rahmen);
    auto *hersteller = new QLabel(Herstellerzeile(), rahmen);
    hersteller->setObjectName(QStringLiteral("LabelHersteller"));
    auto *laden = new QLabel(QStringLiteral("Programm wird gestartet ..."), rahmen);
    for (QLabel *l : {name, art, hersteller, laden}) {
        l->setAlignment(Qt::AlignCenter);
        spalte->addWidget(l);
    }
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);
    resize(460, 200);
    if (const QScreen *schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
}

QString TFormSplash::Herstellerzeile()
{
    return TAboutBox::Herstellerzeile();
}
