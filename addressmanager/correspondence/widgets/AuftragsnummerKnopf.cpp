#include "AuftragsnummerKnopf.h"

#include "M_Auftrag.h"
#include "M_Operation.h"

#include <QLineEdit>
#include <QToolButton>

QToolButton *AuftragsnummerKnopf(QWidget *eltern, QLineEdit *box)
{
    auto *knopf = new QToolButton(eltern);
    knopf->setText(QStringLiteral("Nr."));
    knopf->setToolTip(QStringLiteral("Neue Aufragsnummer"));
    QObject::connect(knopf, &QToolButton::clicked, box, [box] {
        const QString nummer = NeueAuftragsnummer();
        if (nummer.isEmpty())
            return;
        box->setText(nummer);
        FensterNachVorne();
    });
    return knopf;
}
