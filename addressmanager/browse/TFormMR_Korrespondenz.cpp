// The correspondence commands in the main window: menu, tool bar and page 12's document list.

#include "TFormMR.h"

#include "Korrespondenz.h"
#include "Seitenpanel.h"
#include "TFrameDokumente.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QToolBar>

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
}
