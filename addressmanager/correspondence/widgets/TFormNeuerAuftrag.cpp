#include "TFormNeuerAuftrag.h"

#include "AuftragsnummerKnopf.h"
#include "FensterPosition.h"
#include "M_Auftrag.h"
#include "M_Operation.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormNeuerAuftrag::TFormNeuerAuftrag(const QString &dokumentordner, const QString &textfeldVorlage, QWidget *parent)
    : QDialog(parent)
    , m_dokumentordner(dokumentordner)
    , m_vorlage(textfeldVorlage)
{
    setObjectName(QStringLiteral("FormNeuerAuftrag"));
    setWindowTitle(QStringLiteral("Neuer Auftrag"));
    auto *spalte = new QVBoxLayout(this);
    auto *kopf = new QLabel(QStringLiteral("Ordner"), this);
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    spalte->addWidget(kopf);

    auto *reihe = new QHBoxLayout;
    m_eingabe = new QLineEdit(this);
    m_eingabe->setObjectName(QStringLiteral("EditAuftrag"));
    m_eingabe->setMinimumWidth(280);
    kopf->setBuddy(m_eingabe);
    reihe->addWidget(m_eingabe, 1);
    QToolButton *nummer = AuftragsnummerKnopf(this, m_eingabe);
    nummer->setObjectName(QStringLiteral("SpeedButtonNummer"));
    reihe->addWidget(nummer);
    spalte->addLayout(reihe);

    for (const QString &text : {QStringLiteral("Legen Sie vorher einen neuen Auftrags-Ordner an. Sie können z.B. die "
                                               "Auftragsnummer oder eine Beschreibung verwenden."),
                                QStringLiteral("Betätigen Sie den Schalter [Auftragsdaten] erneut, wenn Sie mit [OK] "
                                               "bestätigt haben.")}) {
        auto *erklaerung = new QLabel(text, this);
        erklaerung->setWordWrap(true);
        spalte->addWidget(erklaerung);
    }
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TFormNeuerAuftrag::okGeklickt);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    PositionMerken(this);
}

void TFormNeuerAuftrag::okGeklickt()
{
    const AuftragsanlageErgebnis e = AuftragAnlegen(m_dokumentordner, m_eingabe->text(), m_vorlage);
    if (e.art != Auftragsanlage::Angelegt && e.art != Auftragsanlage::Vorhanden) {
        m_eingabe->setFocus(); // the dialog stays open for another name
        m_eingabe->selectAll();
        return;
    }
    m_ordner = e.ordner;
    accept();
}

std::optional<QString> TFormNeuerAuftrag::ausfuehren(const QString &dokumentordner, const QString &textfeldVorlage,
                                                     QWidget *parent)
{
    TFormNeuerAuftrag dialog(dokumentordner, textfeldVorlage, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ordner();
}
