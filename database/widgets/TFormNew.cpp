#include "TFormNew.h"

#include "DMNeueDatenbank.h"
#include "FensterPosition.h"
#include "M_OrdnerWahl.h"
#include "M_Operation.h"
#include "UserInteraction.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNew::TFormNew(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNew"));
    setWindowTitle(QStringLiteral("Neue Datenbank erstellen"));

    m_wurzel = new QLineEdit(this);
    m_wurzel->setObjectName(QStringLiteral("EditPfad"));
    m_wurzel->setReadOnly(true);
    m_wurzel->setMinimumWidth(360);
    auto *waehlen = new QPushButton(QStringLiteral("Pfad &wählen"), this);
    waehlen->setObjectName(QStringLiteral("ButtonPfad"));
    connect(waehlen, &QPushButton::clicked, this, &TFormNew::PfadWaehlenClick);
    auto *pfadReihe = new QHBoxLayout;
    pfadReihe->addWidget(m_wurzel, 1);
    pfadReihe->addWidget(waehlen);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EditName"));
    connect(m_name, &QLineEdit::textChanged, this, &TFormNew::vorschauAktualisieren);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Datenbank-Pfad:"), pfadReihe);
    formular->addRow(QStringLiteral("Datenbank-&Name:"), m_name);

    auto *gruppe = new QGroupBox(QStringLiteral("Es werden angelegt:"), this);
    auto *liste = new QVBoxLayout(gruppe);
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(gruppe);
        label->setObjectName(QStringLiteral("LabelVorschau%1").arg(i + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        liste->addWidget(label);
        m_vorschau.append(label);
    }

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = knoepfe->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("BitBtnOk"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtnAbbrechen"));
    connect(m_ok, &QPushButton::clicked, this, &TFormNew::BitBtnOkClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(gruppe);
    spalte->addWidget(knoepfe);
    setVorgabe(QString());
    PositionMerken(this);
}

void TFormNew::setVorgabe(const QString &wurzel, const QString &name)
{
    QString w = wurzel.trimmed();
    if (w.isEmpty())
        w = SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/");
    m_wurzel->setText(PfadNormieren(w, true));
    m_name->setText(name);
    m_name->selectAll();
    m_name->setFocus();
    vorschauAktualisieren();
}

QString TFormNew::wurzel() const
{
    return m_wurzel->text();
}

QString TFormNew::name() const
{
    return m_name->text();
}

QStringList TFormNew::vorschau() const
{
    QStringList zeilen;
    for (const QLabel *l : m_vorschau)
        zeilen << l->text();
    return zeilen;
}

void TFormNew::vorschauAktualisieren()
{
    const QStringList namen = NeueDatenbankVorschau(m_name->text());
    for (int i = 0; i < m_vorschau.size(); ++i)
        m_vorschau[i]->setText(namen.value(i));
}

void TFormNew::PfadWaehlenClick()
{
    QString ordner = m_wurzel->text();
    if (OrdnerWaehlen(QStringLiteral("Pfad für die neue Datenbank wählen"), m_wurzel->text(), ordner))
        m_wurzel->setText(PfadNormieren(ordner, true));
}

void TFormNew::BitBtnOkClick()
{
    const NeueDatenbankPruefung pruefung = NeueDatenbankPruefen(m_wurzel->text(), m_name->text());
    m_name->setText(pruefung.name);
    if (!pruefung.zulaessig) {
        platform::frage(pruefung.meldung, platform::MessageKind::Information, platform::Button::Ok);
        m_name->setFocus();
        return;
    }
    accept();
}

bool TFormNew::ausfuehren(QWidget *parent, QString &wurzel, QString &name)
{
    TFormNew dialog(parent);
    dialog.setVorgabe(wurzel, name);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    wurzel = dialog.wurzel();
    name = dialog.name();
    return true;
}
