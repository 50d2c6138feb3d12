#pragma once

#include "Seiteninhalt.h"

#include <QList>
#include <QWidget>

class Auswahlspalten;
class FeldBindung;
class QLabel;
class QAbstractButton;
class QTableView;
class QVBoxLayout;
class TDM;
namespace engine {
class DataSet;
class DataSetModel;
}

// One record page of the main window, built from its field rows: labels (user-field captions
// from the page's S_TabDef record), bound edits, the hidden extra rows and, on the sub-record
// and notes pages, the list of the page's records.
class Seitenpanel : public QWidget
{
    Q_OBJECT
public:
    Seitenpanel(TDM &dm, int seite, QWidget *parent = nullptr);
    ~Seitenpanel() override;

    int seite() const { return m_seite; }
    const QList<FeldBindung *> &bindungen() const { return m_bindungen; }
    // The list of the page's sub-records or notes (pages 3 to 11), else nullptr.
    QTableView *unterListe() const { return m_liste; }
    // The extra rows that start hidden: 1 "PanelZ" + page, 2 page 9's "PanelZ92"; nullptr
    // when the page has none.
    QWidget *zusatzreihe(int nummer = 1) const { return nummer == 2 ? m_extra2 : m_extra; }
    // Takes a row panel that several pages share (page 1 and 11: "PanelZ11") into this page,
    // where its own extra rows would stand (above "Notizen verschlüsseln").
    void zusatzreiheAufnehmen(QWidget *reihe);
    // Room below the fields for the page's own buttons.
    QWidget *knopfLeiste() const { return m_knoepfe; }
    // A line saying what the page will hold (pages whose functions come later).
    void hinweisZeigen(const QString &text);
    // Puts `inhalt` in place of the field area (pages 13 to 15); the page owns it.
    void inhaltSetzen(QWidget *inhalt);
    // Shows the fields of the current records again.
    void anzeigen();
    // The width the page's fields need without scrolling.
    int felderMindestbreite() const;
    // Pages 9 and 10: the list's column of that field is edited with this pick list.
    void setAuswahlliste(const QString &feld, const QStringList &eintraege);

    static engine::DataSet *datensatzFuer(TDM &dm, Feldquelle quelle);

    // Page 12: the further-address panel (the list of the address's further addresses),
    // hidden until its button opens it. While it is open the addressee is the chosen one.
    bool weitereAdressenOffen() const { return m_weitereOffen; }
    void setWeitereAdressenOffen(bool offen);

signals:
    void weitereAdressenUmgeschaltet(bool offen);

private:
    QWidget *reiheAufbauen(const Feldreihe &reihe, QWidget *eltern);
    QWidget *feldWidget(const Feldeintrag &eintrag, QWidget *eltern);
    QWidget *zusatzPanel(const QString &name);
    void beschriftungenAktualisieren();
    void listeAufbauen();
    void weitereAdressenAufbauen();
    void listeFolgen();
    void spaltenAnpassen();

    TDM &m_dm;
    int m_seite;
    QList<FeldBindung *> m_bindungen;
    QList<QPair<QLabel *, QString>> m_benutzerLabels;
    QTableView *m_liste = nullptr;
    engine::DataSetModel *m_listenModell = nullptr;
    Auswahlspalten *m_auswahl = nullptr; // pages 9 and 10
    engine::DataSet *m_listenDaten = nullptr;
    QWidget *m_extra = nullptr;
    QWidget *m_extra2 = nullptr;
    QWidget *m_knoepfe = nullptr;
    QWidget *m_weitereAdressen = nullptr; // page 12
    QAbstractButton *m_weitereKnopf = nullptr;
    bool m_weitereOffen = false;
    QWidget *m_felder = nullptr;
    QWidget *m_rollen = nullptr;
    QVBoxLayout *m_spalte = nullptr;
    int m_zusatzPlatz = 0; // index in m_spalte for a shared row panel
    int m_tabDefBeobachter = -1;
    int m_listenBeobachter = -1;
};
