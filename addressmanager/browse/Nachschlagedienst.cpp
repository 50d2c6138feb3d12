#include "Nachschlagedienst.h"

#include "DataSet.h"
#include "Feldfunktionen.h"
#include "M_Tabelle.h"
#include "Process.h"

#include <QFileInfo>
#include <QMenu>
#include <QWidget>

namespace {

class Nachschlagemenue : public Nachschlagedienst
{
public:
    void nachschlagen(TDM &, QWidget *feldWidget, QWidget *knopf, engine::DataSet &datensatz, const QString &feld,
                      const QString &datei) override
    {
        QWidget *unter = knopf ? knopf : feldWidget;
        QMenu menue(unter);
        menue.setObjectName(QStringLiteral("Nachschlageliste"));
        const QStringList eintraege = NachschlagelisteLesen(datei);
        menue.setToolTipsVisible(true);
        for (const QString &eintrag : eintraege) {
            menue.addAction(eintrag, [&datensatz, feld, eintrag, datei] {
                NachschlageEintragUebernehmen(datensatz, feld, eintrag, datei);
            });
        }
        menue.addSeparator();
        menue.addAction(QStringLiteral("Tabelle bearbeiten"), [this, datei] {
            const QFileInfo info(datei);
            bearbeiten(info.absolutePath() + u'/', info.fileName());
        });
        menue.setToolTip(QStringLiteral(" Auswahl - %1").arg(eintraege.size()));
        const QWidget *links = feldWidget ? feldWidget : unter;
        menue.exec(links->mapToGlobal(QPoint(0, links->height())));
    }

    void bearbeiten(const QString &ordner, const QString &datei) override
    {
        platform::openPath(ordner + datei);
    }
};

Nachschlagemenue &standard()
{
    static Nachschlagemenue menue;
    return menue;
}

Nachschlagedienst *&installiert()
{
    static Nachschlagedienst *dienst = nullptr;
    return dienst;
}

} // namespace

Nachschlagedienst &nachschlagedienst()
{
    return installiert() ? *installiert() : standard();
}

void setNachschlagedienst(Nachschlagedienst *dienst)
{
    installiert() = dienst;
}

void NachschlageEintragUebernehmen(engine::DataSet &datensatz, const QString &feld, const QString &eintrag,
                                   const QString &datei)
{
    Bearbeiten(datensatz);
    if (eintrag.startsWith(u'@')) {
        datensatz.setString(feld, datensatz.asString(feld) + eintrag);
        return;
    }
    datensatz.setString(feld, eintrag);
    const QString iso = NachschlageIso(datei, eintrag);
    if (!iso.isEmpty() && datensatz.hasField(QStringLiteral("ISO")))
        datensatz.setString(QStringLiteral("ISO"), iso);
}
