#include "DatensatzNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

DatensatzNavigator::DatensatzNavigator(QWidget *parent)
    : QWidget(parent)
{
    auto *reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(1);
    struct Vorlage {
        Knopf knopf;
        const char *name;
        QString text;
        QString hinweis;
    };
    const QList<Vorlage> vorlagen{
        {Knopf::Erster, "NavErster", QStringLiteral("|<"), QStringLiteral("Erster Datensatz")},
        {Knopf::Vorheriger, "NavVorheriger", QStringLiteral("<"), QStringLiteral("Vorheriger Datensatz")},
        {Knopf::Naechster, "NavNaechster", QStringLiteral(">"), QStringLiteral("Nächster Datensatz")},
        {Knopf::Letzter, "NavLetzter", QStringLiteral(">|"), QStringLiteral("Letzter Datensatz")},
        {Knopf::Loeschen, "NavLoeschen", QStringLiteral("–"), QStringLiteral("Datensatz löschen")},
        {Knopf::Speichern, "NavSpeichern", QStringLiteral("✓"), QStringLiteral("Daten speichern")},
        {Knopf::Abbrechen, "NavAbbrechen", QStringLiteral("✗"), QStringLiteral("Änderungen verwerfen")},
    };
    for (const Vorlage &v : vorlagen) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(v.name));
        b->setText(v.text);
        b->setToolTip(v.hinweis);
        b->setAutoRaise(true);
        reihe->addWidget(b);
        m_knoepfe.insert(v.knopf, b);
        const Knopf k = v.knopf;
        connect(b, &QToolButton::clicked, this, [this, k] { emit geklickt(k); });
    }
}

void DatensatzNavigator::setSichtbar(const QList<Knopf> &knoepfe)
{
    for (auto it = m_knoepfe.cbegin(); it != m_knoepfe.cend(); ++it)
        it.value()->setVisible(knoepfe.contains(it.key()));
}

bool DatensatzNavigator::istSichtbar(Knopf knopf) const
{
    QToolButton *b = m_knoepfe.value(knopf);
    return b && !b->isHidden();
}
