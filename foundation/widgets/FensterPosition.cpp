#include "FensterPosition.h"

#include "M_Operation.h"

#include <SettingsStore.h>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class PositionsFilter : public QObject
{
public:
    PositionsFilter(QWidget *fenster, bool mitGroesse)
        : QObject(fenster)
        , m_fenster(fenster)
        , m_mitGroesse(mitGroesse)
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt != m_fenster)
            return false;
        if (ereignis->type() == QEvent::Show && !m_geladen) {
            m_geladen = true;
            laden();
        } else if (ereignis->type() == QEvent::Hide && m_geladen) {
            speichern();
        }
        return false;
    }

private:
    FormPosition position() const
    {
        FormPosition p;
        p.name = m_fenster->objectName();
        // Frame position with move(): stored and restored the same way, so it never drifts by
        // the window manager's decoration.
        p.geometrie = QRect(m_fenster->frameGeometry().topLeft(), m_fenster->size());
        p.zustand = m_fenster->isMaximized() ? FormPosition::Maximiert
            : m_fenster->isMinimized()       ? FormPosition::Minimiert
                                             : FormPosition::Normal;
        const QScreen *schirm = m_fenster->screen() ? m_fenster->screen() : QGuiApplication::primaryScreen();
        if (schirm)
            p.bildschirm = schirm->availableGeometry().size();
        return p;
    }

    void laden()
    {
        FormPosition p = position();
        // Without a stored value the window keeps the place Qt gave it.
        if (!platform::SettingsStore::valueExists(Programmschluessel() + QStringLiteral("\\Pos"),
                                                  p.name + QStringLiteral("-T")))
            return;
        FormPositionLaden(p, m_mitGroesse);
        if (m_mitGroesse)
            m_fenster->resize(p.geometrie.size());
        m_fenster->move(p.geometrie.topLeft());
    }

    void speichern() { FormPositionSpeichern(position()); }

    QWidget *m_fenster;
    bool m_mitGroesse;
    bool m_geladen = false;
};

} // namespace

void PositionMerken(QWidget *fenster, bool mitGroesse)
{
    if (fenster)
        fenster->installEventFilter(new PositionsFilter(fenster, mitGroesse));
}
