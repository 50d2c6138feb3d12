#include "Fensterposition.h"

#include <M_Operation.h>
#include <SettingsStore.h>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class Positionswaechter : public QObject
{
public:
    explicit Positionswaechter(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt == m_fenster && ereignis->type() == QEvent::Hide && m_fenster->isWindow())
            speichern();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    void speichern()
    {
        FormPosition position;
        position.name = m_fenster->objectName();
        // The frame's corner, as move() takes it, so that a window never creeps.
        position.geometrie = QRect(m_fenster->pos(), m_fenster->size());
        position.zustand = m_fenster->isMaximized() ? FormPosition::Maximiert
            : m_fenster->isMinimized()              ? FormPosition::Minimiert
                                                    : FormPosition::Normal;
        if (!position.name.isEmpty())
            FormPositionSpeichern(position);
    }

    QWidget *m_fenster;
};

} // namespace

void FensterpositionVerwalten(QWidget *fenster, bool mitGroesse)
{
    if (!fenster || fenster->objectName().isEmpty())
        return;
    new Positionswaechter(fenster);
    const QString schluessel = Programmschluessel() + QStringLiteral("\\Pos");
    if (!platform::SettingsStore::valueExists(schluessel, fenster->objectName() + QStringLiteral("-T")))
        return;
    FormPosition position;
    position.name = fenster->objectName();
    position.geometrie = QRect(fenster->pos(), fenster->size());
    const QScreen *schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (schirm)
        position.bildschirm = schirm->availableGeometry().size();
    FormPositionLaden(position, mitGroesse);
    if (mitGroesse)
        fenster->resize(position.geometrie.size());
    fenster->move(position.geometrie.topLeft());
}
