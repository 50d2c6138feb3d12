// The correspondence commands in the main window: menu, tool bar, page 12's document list and
// the double click that starts an empty web, account or FTP field.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "Funktionsbereich.h"
#include "Funktionsleiste.h"
#include "Korrespondenz.h"
#include "Seitenpanel.h"
#include "TFormAbsender.h"
#include "TFrameDokumente.h"
#include "Weblinks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QToolBar>

#include <functional>

namespace {

// A double click on an empty link field puts the record into edit mode with "http://www." (or
// "ftp://www.") in the field.
class Linkfeldklick : public QObject
{
public:
    Linkfeldklick(TDM &dm, QObject *eltern) : QObject(eltern), m_dm(dm) {}

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *feld = qobject_cast<QLineEdit *>(objekt);
        if (ereignis->type() != QEvent::MouseButtonDblClick || !feld || !feld->text().trimmed().isEmpty()
            || feld->isReadOnly())
            return false;
        const QString name = feld->objectName();
        const QString kuerzel = name.section(u'_', 0, 0);
        const QString feldname = name.section(u'_', 1);
        for (Feldquelle q : {Feldquelle::Haupt, Feldquelle::Unter, Feldquelle::Link}) {
            if (QuellenKuerzel(q) != kuerzel)
                continue;
            engine::DataSet *ds = Seitenpanel::datensatzFuer(m_dm, q);
            if (!ds || !ds->isActive() || (ds->isEmpty() && !ds->isEditing()) || !ds->hasField(feldname))
                return false;
            if (!ds->isEditing())
                ds->edit();
            ds->setString(feldname, Linkvorgabe(feldname));
            feld->setText(ds->asString(feldname));
            return true;
        }
        return false;
    }

private:
    TDM &m_dm;
};

// Runs an action on a double click.
class Doppelklick : public QObject
{
public:
    Doppelklick(std::function<void()> aktion, QObject *eltern) : QObject(eltern), m_aktion(std::move(aktion)) {}

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::MouseButtonDblClick)
            return false;
        m_aktion();
        return true;
    }

private:
    std::function<void()> m_aktion;
};

} // namespace

void TFormMR::korrespondenzAufbauen()
{
    m_korrespondenz = new Korrespondenz(m_dm, this);
    m_korrespondenz->seite = [this] { return m_seite; };
    m_korrespondenz->seiteZeigen = [this](int seite) { SeitenwechselStart(seite); };
    menuBar()->addMenu(m_korrespondenz->menue());
    addToolBar(Qt::TopToolBarArea, m_korrespondenz->leiste());
    TFrameDokumente *dokumente = m_korrespondenz->dokumenteEinbauen(m_panel[12]);
    if (auto *reihe = qobject_cast<QBoxLayout *>(m_panel[12]->layout()))
        reihe->addWidget(dokumente, 5); // the list takes the room beside the page's few fields
    else
        m_panel[12]->layout()->addWidget(dokumente);
    connect(this, &TFormMR::seiteGewechselt, m_korrespondenz, [this] { m_korrespondenz->ordnerZuweisen(); });

    // Double clicking the sender text of the right-hand panel shows the sender window.
    if (auto *absender = findChild<QPlainTextEdit *>(QStringLiteral("S_AB_Text_Brief_Info"))) {
        absender->viewport()->installEventFilter(
            new Doppelklick([this] { m_korrespondenz->absenderFenster()->umschalten(); }, absender));
        absender->setToolTip(QStringLiteral("Absender der Briefe (Doppelklick: Absender wechseln)"));
    }

    auto *klick = new Linkfeldklick(m_dm, this);
    static const QStringList linkfelder = {QStringLiteral("Internet"), QStringLiteral("Account_Server"),
                                           QStringLiteral("My_Link"), QStringLiteral("FTP_Server")};
    for (int seite = 1; seite <= 15; ++seite) {
        for (QLineEdit *feld : m_panel[seite]->findChildren<QLineEdit *>()) {
            const QString name = feld->objectName().section(u'_', 1);
            if (linkfelder.contains(name) || feld->toolTip().startsWith(QLatin1String("DblKlick = http://www.")))
                feld->installEventFilter(klick);
        }
    }
}

// The function tool bar's letters button and letter switches are the document modes.
void TFormMR::briefknopfVerbinden()
{
    Funktionsleiste *leiste = m_funktionen ? m_funktionen->leiste() : nullptr;
    if (!leiste || !m_korrespondenz)
        return;
    connect(leiste, &Funktionsleiste::briefmenueOeffnen, m_korrespondenz,
            [this](QMenu *menue) { m_korrespondenz->VorlagenMenueFuellen(menue); });
    connect(leiste, &Funktionsleiste::briefschalterGeaendert, m_korrespondenz, [this, leiste] {
        m_korrespondenz->setModus(leiste->unpersoenlich() ? Dokumentmodus::Unpersoenlich
                                  : leiste->zuHaenden() ? Dokumentmodus::PersoenlichZuHaenden
                                                        : Dokumentmodus::Persoenlich);
    });
    m_korrespondenz->modusGeaendert = [leiste](Dokumentmodus modus) {
        leiste->setBriefschalter(modus == Dokumentmodus::Unpersoenlich, modus == Dokumentmodus::PersoenlichZuHaenden);
    };
}
