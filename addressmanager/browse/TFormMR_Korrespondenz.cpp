// The correspondence commands in the main window: menu, tool bar, page 12's document list and
// the double click on the sender text.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "Funktionsbereich.h"
#include "Funktionsleiste.h"
#include "Korrespondenz.h"
#include "Seitenpanel.h"
#include "TFormAbsender.h"
#include "TFrameDokumente.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QToolBar>

#include <functional>

namespace {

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
}

// The letter switches of the function bar and the document modes are one setting: a mode chosen
// in either place shows in both, and the addressee follows it. The bar's letters button offers
// the templates of the correspondence menu.
void TFormMR::korrespondenzVerbinden()
{
    Funktionsleiste *leiste = m_funktionen->leiste();
    connect(leiste, &Funktionsleiste::briefmenueOeffnen, m_korrespondenz,
            [this](QMenu *menue) { m_korrespondenz->VorlagenMenueFuellen(menue); });
    m_korrespondenz->schalter = [this] { return m_funktionen->schalter(); };
    const auto zeigen = [this, leiste](Dokumentmodus modus) {
        leiste->setBriefschalter(modus == Dokumentmodus::Unpersoenlich, modus == Dokumentmodus::PersoenlichZuHaenden);
        m_funktionen->AdresseFuntion();
    };
    connect(m_korrespondenz, &Korrespondenz::modusGeaendert, this, zeigen);
    connect(leiste, &Funktionsleiste::briefschalterGeaendert, this, [this, leiste, zeigen] {
        const bool unpersoenlich = leiste->unpersoenlich();
        const bool zuHaenden = leiste->zuHaenden();
        Dokumentmodus modus = Dokumentmodus::Persoenlich;
        if (unpersoenlich && zuHaenden) // the switch just ticked wins
            modus = m_korrespondenz->modus() == Dokumentmodus::Unpersoenlich ? Dokumentmodus::PersoenlichZuHaenden
                                                                              : Dokumentmodus::Unpersoenlich;
        else if (unpersoenlich)
            modus = Dokumentmodus::Unpersoenlich;
        else if (zuHaenden)
            modus = Dokumentmodus::PersoenlichZuHaenden;
        m_korrespondenz->setModus(modus);
        zeigen(modus);
    });
    zeigen(m_korrespondenz->modus());
}

