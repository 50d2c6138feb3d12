#include "Feldfunktionsknoepfe.h"

#include "Seitenpanel.h"

#include <M_EingabeCheck.h>

#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The picture of a kind: a theme icon where the desktop has one, else a sign.
void bildSetzen(QToolButton *knopf, int typ)
{
    struct Bild {
        const char *icon;
        const char *zeichen;
    };
    static const Bild bilder[] = {
        {"", ""},         {"", ""},     {"go-down", "▾"},          {"x-office-calendar", "K"},
        {"mail-message-new", "@"},      {"internet-web-browser", "W"}, {"view-statistics", "€"},
        {"call-start", "☎"},            {"user-available", "S"},       {"insert-link", "↗"},
    };
    const Bild &b = bilder[qBound(0, typ, 9)];
    const QIcon icon = QIcon::fromTheme(QLatin1String(b.icon));
    knopf->setIcon(icon);
    knopf->setText(icon.isNull() ? QString::fromUtf8(b.zeichen) : QString());
    knopf->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

QString kurzhinweis(const QString &hinweis)
{
    const QString nachher = hinweis.section(u'|', 1).trimmed();
    return nachher.isEmpty() ? hinweis.section(u'|', 0, 0).trimmed() : nachher;
}

} // namespace

Feldfunktionsknoepfe::Feldfunktionsknoepfe(TDM &dm, QList<Seitenpanel *> seiten, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_seiten(std::move(seiten))
{
}

QList<QWidget *> Feldfunktionsknoepfe::felderFuer(const Feldknopf &knopf, const Seitenpanel &seite) const
{
    const QStringList kuerzel = knopf.tabelle == u"U" ? QStringList{QStringLiteral("U_")}
                                                      : QStringList{QStringLiteral("H_"), QStringLiteral("A_")};
    QList<QWidget *> felder;
    for (const QString &k : kuerzel) {
        if (auto *w = seite.findChild<QWidget *>(k + knopf.feld))
            felder.append(w);
    }
    return felder;
}

Feldfunktionsknoepfe::Platz &Feldfunktionsknoepfe::platzFuer(const Feldknopf &knopf, QWidget *feld, int seite)
{
    for (Platz &p : m_plaetze) {
        if (p.tag == knopf.tag && p.feld == feld)
            return p;
    }
    Platz p;
    p.tag = knopf.tag;
    p.seite = seite;
    p.feld = feld;
    p.knopf = new QToolButton(feld->parentWidget());
    p.knopf->setObjectName(QStringLiteral("SpeedButton%1").arg(knopf.tag));
    p.knopf->setAutoRaise(true);
    p.knopf->setFocusPolicy(Qt::TabFocus);
    p.knopf->setProperty("tag", knopf.tag);
    if (auto *reihe = qobject_cast<QBoxLayout *>(feld->parentWidget()->layout())) {
        const int stelle = reihe->indexOf(feld);
        reihe->insertWidget(stelle + 1, p.knopf);
    }
    if (auto *panel = m_seiten.value(seite - 1))
        p.beschriftung = panel->findChild<QLabel *>(QStringLiteral("L_") + feld->objectName());
    // Leaving a calendar field checks its date.
    feld->installEventFilter(this);
    if (p.beschriftung) {
        p.beschriftung->installEventFilter(this);
        p.beschriftung->setProperty("tag", knopf.tag);
    }
    const int tag = knopf.tag;
    QWidget *feldWidget = feld;
    QToolButton *knopfWidget = p.knopf;
    connect(p.knopf, &QToolButton::clicked, this, [this, tag, feldWidget, knopfWidget, seite] {
        if (const Feldknopf *k = knopfZuTag(tag); k && geklickt)
            geklickt(*k, feldWidget, knopfWidget, seite);
    });
    m_plaetze.append(p);
    return m_plaetze.last();
}

void Feldfunktionsknoepfe::anwenden(Platz &platz, const Feldknopf &knopf)
{
    platz.feld->setVisible(FeldknopfFeldSichtbar(knopf.typ));
    platz.knopf->setVisible(FeldknopfSichtbar(knopf.typ));
    const QString hinweis = FeldknopfHinweis(knopf.typ);
    platz.knopf->setToolTip(kurzhinweis(hinweis));
    platz.knopf->setStatusTip(hinweis);
    bildSetzen(platz.knopf, knopf.typ);
    if (!platz.beschriftung)
        return;
    // A hidden field keeps its place; its caption is drawn in the panel's colour.
    QPalette farbe = platz.beschriftung->parentWidget()->palette();
    if (knopf.typ == KnopfUndFeldAus)
        farbe.setColor(QPalette::WindowText, farbe.color(QPalette::Window));
    platz.beschriftung->setPalette(farbe);
    platz.beschriftung->setCursor(Qt::PointingHandCursor);
    const QString titelHinweis = knopf.feld + QStringLiteral("|Diesen Titel können Sie ändern (Doppelklick)");
    platz.beschriftung->setToolTip(kurzhinweis(titelHinweis));
    platz.beschriftung->setStatusTip(titelHinweis);
}

void Feldfunktionsknoepfe::Benutzerbutton()
{
    m_knoepfe = ::Benutzerbutton(m_dm);
    for (const Feldknopf &k : std::as_const(m_knoepfe)) {
        for (Seitenpanel *seite : std::as_const(m_seiten)) {
            if (!seite)
                continue;
            for (QWidget *feld : felderFuer(k, *seite))
                anwenden(platzFuer(k, feld, seite->seite()), k);
        }
    }
}

QToolButton *Feldfunktionsknoepfe::knopf(int tag, int seite) const
{
    for (const Platz &p : m_plaetze) {
        if (p.tag == tag && p.seite == seite)
            return p.knopf;
    }
    return nullptr;
}

int Feldfunktionsknoepfe::typ(int tag) const
{
    const Feldknopf *k = knopfZuTag(tag);
    return k ? k->typ : KnopfAus;
}

const Feldknopf *Feldfunktionsknoepfe::knopfZuTag(int tag) const
{
    for (const Feldknopf &k : m_knoepfe) {
        if (k.tag == tag)
            return &k;
    }
    return nullptr;
}

// A calendar field left with a text that is no exact date: the message, and the focus goes
// back into the field. Focus lost to a window or popup (the message box itself) is no leaving.
void Feldfunktionsknoepfe::kalenderfeldVerlassen(QWidget *feld, QFocusEvent *ereignis)
{
    if (ereignis->reason() == Qt::ActiveWindowFocusReason || ereignis->reason() == Qt::PopupFocusReason)
        return;
    auto *edit = qobject_cast<QLineEdit *>(feld);
    if (!edit || edit->isReadOnly() || edit->text().trimmed().isEmpty() || DatumPruefen(edit->text(), true))
        return;
    QTimer::singleShot(0, edit, [edit] {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    });
}

bool Feldfunktionsknoepfe::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::FocusOut) {
        for (const Platz &p : std::as_const(m_plaetze)) {
            if (p.feld == objekt && typ(p.tag) == Kalender) {
                kalenderfeldVerlassen(p.feld, static_cast<QFocusEvent *>(ereignis));
                break;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (const Platz &p : std::as_const(m_plaetze)) {
            if (p.beschriftung != objekt)
                continue;
            if (const Feldknopf *k = knopfZuTag(p.tag); k && beschriftungDoppelklick)
                beschriftungDoppelklick(*k, p.beschriftung, p.seite);
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
