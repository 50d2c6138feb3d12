#include "Funktionsleiste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

Funktionsleiste::Funktionsleiste(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelFunktionen"));
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 2, 0, 2);
    spalte->setSpacing(4);

    auto *raster = new QGridLayout;
    raster->setSpacing(2);
    m_email = knopf("EMAIL0", QStringLiteral("E-Mail"), QStringLiteral("Neue E-Mail an die aktuelle Adresse"));
    m_web = knopf("ToolButtonWeb", QStringLiteral("Internet"), QStringLiteral("Internetseite der aktuellen Adresse"));
    m_webdienst = knopf("ToolButtonWebdienst", QStringLiteral("Karte"), QStringLiteral("Webdienst aufrufen"));
    m_webdienst->setPopupMode(QToolButton::MenuButtonPopup);
    m_webdienstMenue = new QMenu(m_webdienst);
    m_webdienstMenue->setObjectName(QStringLiteral("PopupWebdienst"));
    m_webdienstMenue->setToolTipsVisible(true);
    m_webdienst->setMenu(m_webdienstMenue);
    m_telefon = knopf("ToolButtonTelefon", QStringLiteral("Anrufen"), QStringLiteral("Telefonwahl"));
    m_auflegen = knopf("ToolButtonAuflegen", QStringLiteral("Auflegen"), QStringLiteral("Telefonwahl - Auflegen"));
    raster->addWidget(m_email, 0, 0);
    raster->addWidget(m_web, 0, 1);
    raster->addWidget(m_webdienst, 1, 0, 1, 2);
    m_briefe = knopf("ToolButtonBriefe", QStringLiteral("Brief"), QStringLiteral("Brief an die aktuelle Adresse (Vorlage wählen)"));
    m_briefe->setPopupMode(QToolButton::InstantPopup);
    auto *briefmenue = new QMenu(m_briefe);
    briefmenue->setObjectName(QStringLiteral("PopupBriefe"));
    briefmenue->setToolTipsVisible(true);
    m_briefe->setMenu(briefmenue);
    connect(briefmenue, &QMenu::aboutToShow, this, [this, briefmenue] { emit briefmenueOeffnen(briefmenue); });
    raster->addWidget(m_telefon, 2, 0);
    raster->addWidget(m_auflegen, 2, 1);
    raster->addWidget(m_briefe, 3, 0, 1, 2);
    spalte->addLayout(raster);
    connect(m_email, &QToolButton::clicked, this, &Funktionsleiste::emailGeklickt);
    connect(m_web, &QToolButton::clicked, this, &Funktionsleiste::internetGeklickt);
    connect(m_webdienst, &QToolButton::clicked, this, [this] { emit webdienstGewaehlt(m_webdienst->text()); });
    connect(m_telefon, &QToolButton::clicked, this, &Funktionsleiste::telefonGeklickt);
    connect(m_auflegen, &QToolButton::clicked, this, &Funktionsleiste::auflegenGeklickt);

    m_geraet = new QComboBox(this);
    m_geraet->setObjectName(QStringLiteral("ComboBoxGeraet"));
    m_geraet->setToolTip(QStringLiteral("Aktuelles Anwahl-Gerät"));
    spalte->addWidget(m_geraet);
    connect(m_geraet, &QComboBox::textActivated, this, &Funktionsleiste::geraetGewaehlt);

    m_unpersoenlich = new QCheckBox(QStringLiteral("Unpersönlich"), this);
    m_unpersoenlich->setObjectName(QStringLiteral("CheckBoxUnpersoenlich"));
    m_unpersoenlich->setToolTip(QStringLiteral("Dokument ohne persönliche Anrede"));
    m_zuHaenden = new QCheckBox(QStringLiteral("persönlich zu Händen"), this);
    m_zuHaenden->setObjectName(QStringLiteral("CheckBoxZuHaenden"));
    m_zuHaenden->setToolTip(QStringLiteral("Anschrift mit Ansprechpartner (z. Hd.)"));
    spalte->addWidget(m_unpersoenlich);
    spalte->addWidget(m_zuHaenden);
    connect(m_unpersoenlich, &QCheckBox::toggled, this, &Funktionsleiste::briefschalterGeaendert);
    connect(m_zuHaenden, &QCheckBox::toggled, this, &Funktionsleiste::briefschalterGeaendert);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("MemoAdresse"));
    m_memo->setReadOnly(true);
    m_memo->setToolTip(QStringLiteral("Aktuelle Adresse, an die das Dokument gerichtet ist"));
    m_memo->setMinimumHeight(110);
    m_memo->setTabChangesFocus(true);
    spalte->addWidget(m_memo, 1);

    m_anrede = new QLabel(this);
    m_anrede->setObjectName(QStringLiteral("LabelAktAnrede"));
    m_anrede->setWordWrap(true);
    spalte->addWidget(m_anrede);
    m_anredeEdit = new QLineEdit(this);
    m_anredeEdit->setObjectName(QStringLiteral("DBEditAktAnrede"));
    spalte->addWidget(m_anredeEdit);
}

QToolButton *Funktionsleiste::knopf(const char *name, const QString &text, const QString &hinweis)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hinweis);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

bool Funktionsleiste::zuHaenden() const
{
    return m_zuHaenden->isChecked();
}

bool Funktionsleiste::unpersoenlich() const
{
    return m_unpersoenlich->isChecked();
}

void Funktionsleiste::setBriefschalter(bool unpersoenlich, bool zuHaenden)
{
    const QSignalBlocker u(m_unpersoenlich);
    const QSignalBlocker z(m_zuHaenden);
    m_unpersoenlich->setChecked(unpersoenlich);
    m_zuHaenden->setChecked(zuHaenden);
}

void Funktionsleiste::setWebdienste(const QStringList &namen, const QString &gezeigt)
{
    m_webdienstMenue->clear();
    for (const QString &name : namen) {
        QAction *a = m_webdienstMenue->addAction(name, this, [this, name] { emit webdienstGewaehlt(name); });
        a->setToolTip(QStringLiteral("Webdienst aufrufen -> ") + name);
        a->setStatusTip(a->toolTip());
    }
    m_webdienst->setText(gezeigt);
}

void Funktionsleiste::setWebdienst(const QString &name)
{
    m_webdienst->setText(name);
}

QString Funktionsleiste::webdienst() const
{
    return m_webdienst->text();
}

void Funktionsleiste::setGeraete(const QStringList &geraete, const QString &aktuell)
{
    const QSignalBlocker still(m_geraet);
    m_geraet->clear();
    m_geraet->addItems(geraete);
    m_geraet->setCurrentText(aktuell);
}

void Funktionsleiste::anzeigen(const Adressat &a, bool waehlbar, bool auflegbar)
{
    m_memo->setPlainText(QString(a.anschrift).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_email->setEnabled(!a.email.isEmpty());
    m_email->setToolTip(a.email.isEmpty() ? QStringLiteral("Neue E-Mail an die aktuelle Adresse") : a.email);
    m_web->setEnabled(!a.internet.isEmpty());
    m_web->setToolTip(a.internet.isEmpty() ? QStringLiteral("Internetseite der aktuellen Adresse") : a.internet);
    m_webdienst->setEnabled(!a.weblink.isEmpty());
    m_anrede->setText(a.briefanrede);
    m_anredeEdit->setVisible(!unpersoenlich() && a.anredeQuelle != Adressquelle::Keine);
    m_anredeEdit->setToolTip(a.anredeHinweis);
    m_telefonnummer = a.telefon;
    setAnwahlnummer(QString(), waehlbar);
    setAuflegbar(auflegbar);
}

void Funktionsleiste::setAnwahlnummer(const QString &nummer, bool waehlbar)
{
    const QString gezeigt = nummer.isEmpty() ? m_telefonnummer : nummer;
    m_telefon->setEnabled(waehlbar);
    m_telefon->setToolTip(gezeigt.isEmpty() ? QStringLiteral("Telefonwahl") : QStringLiteral("Telefonwahl: ") + gezeigt);
}

void Funktionsleiste::setAuflegbar(bool auflegbar)
{
    m_auflegen->setEnabled(auflegbar);
}
