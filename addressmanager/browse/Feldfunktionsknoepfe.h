#pragma once

#include "Feldfunktionen.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>

class QFocusEvent;
class QLabel;
class QToolButton;
class QWidget;
class Seitenpanel;
class TDM;

// The small function buttons beside the data fields of the record pages, laid out from
// S_ButDef: a button "SpeedButton" + tag right of each edit of the button's field (main-record
// fields on the pages of the main record and of the linked address, sub-record fields on the
// sub-record pages), with the kind's hint and picture; the field and its caption follow the
// kind's visibility rules. The caption labels of these fields open the field configuration on
// a double click.
class Feldfunktionsknoepfe : public QObject
{
    Q_OBJECT
public:
    Feldfunktionsknoepfe(TDM &dm, QList<Seitenpanel *> seiten, QObject *parent = nullptr);

    // Benutzerbutton: (re)configures every button from S_ButDef.
    void Benutzerbutton();

    // The button of a tag on a page, or nullptr.
    QToolButton *knopf(int tag, int seite) const;
    // What the buttons were configured with last.
    const QList<Feldknopf> &knoepfe() const { return m_knoepfe; }
    int typ(int tag) const;

    // Click of a button: tag, kind, the field's edit and the page.
    std::function<void(const Feldknopf &knopf, QWidget *feldWidget, QToolButton *knopf_, int seite)> geklickt;
    // Double click on a caption label: tag, the label, the page.
    std::function<void(const Feldknopf &knopf, QLabel *beschriftung, int seite)> beschriftungDoppelklick;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    struct Platz {
        int tag = 0;
        int seite = 0;
        QWidget *feld = nullptr;
        QLabel *beschriftung = nullptr;
        QToolButton *knopf = nullptr;
    };
    QList<QWidget *> felderFuer(const Feldknopf &knopf, const Seitenpanel &seite) const;
    Platz &platzFuer(const Feldknopf &knopf, QWidget *feld, int seite);
    void anwenden(Platz &platz, const Feldknopf &knopf);
    const Feldknopf *knopfZuTag(int tag) const;
    void kalenderfeldVerlassen(QWidget *feld, QFocusEvent *ereignis);

    TDM &m_dm;
    QList<Seitenpanel *> m_seiten;
    QList<Feldknopf> m_knoepfe;
    QList<Platz> m_plaetze;
};
