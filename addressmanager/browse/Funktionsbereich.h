#pragma once

#include "Adressat.h"
#include "Adressatquellen.h"
#include "Feldfunktionen.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class Feldfunktionsknoepfe;
class Funktionsleiste;
class QDockWidget;
class QMenu;
class QToolButton;
class QWidget;
class TFormMR;
namespace engine {
class DataSet;
}

// What the main window does with the current addressee and the fields' function buttons:
// the page bar from S_TabDef, the field buttons from S_ButDef and their clicks, the function
// tool bar (e-mail, web, web service, dialling) over the addressee, the customer number, the
// export commands and the customer modules, and the field double clicks. The window owns one
// and tells it when a database opened, when the main record moved and when it closes.
class Funktionsbereich : public QObject
{
    Q_OBJECT
public:
    explicit Funktionsbereich(TFormMR &fenster);
    ~Funktionsbereich() override;

    // After a database opened: page bar, field buttons, web services, dial devices, modules.
    void datenbankGeoeffnet();

    // Schalterleiste: captions, hints and visibility of the page buttons and "Seite" items.
    void Schalterleiste();
    // Whether the page table shows a page (the company flag still decides pages 4 to 6).
    bool seiteSichtbar(int seite) const;
    // Caption of the "Verschieben nach Seite" / "Kopieren nach Seite" item of a page 3..8.
    QString seitenzielText(int seite) const;

    void Benutzerbutton();
    Feldfunktionsknoepfe *feldknoepfe() const { return m_knoepfe; }
    // Click of a field function button (N_Tabelle_Open).
    void N_Tabelle_Open(const Feldknopf &knopf, QWidget *feldWidget, QToolButton *knopfWidget, int seite);

    // Recomputes and shows the current addressee of the shown page.
    const Adressat &AdresseFuntion();
    const Adressat &adressat() const { return m_adressat; }
    AdressatSchalter schalter() const;
    Funktionsleiste *leiste() const { return m_leiste; }

    // The web-service menu (MenuErstellung3) and opening a service's link.
    void MenuErstellung3();
    void webdienstOeffnen(const QString &name);
    // The dial button: the number armed by a telephone field's button, else the addressee's.
    bool telefonWaehlen();
    void auflegen();
    // The number a telephone field's button armed; empty when none.
    QString anwahlnummer() const { return m_anwahlnummer; }

    // "Neue fortlaufende Kundennummer erzeugen" for the address source of the page.
    bool KundennummerErzeugen();

    // Export commands.
    int ExportTabellenkalkulation();
    QString CsvExportieren(const QString &befehl);
    bool ListeAlsDatenbank(const QString &pfad = QString());
    void Exporteinstellungen();

    // The "Modul" menu; returns the new record's identifier.
    QString ModulAusfuehren(const QString &modul);

    // "Adresse kopieren" / "HauptT. Adresse kopieren".
    void AdresseKopieren(bool hauptadresse);
    void AnschriftenformatierungBearbeiten();

    // When the main window closes: the dial program's close text.
    void beenden();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void leisteAufbauen();
    void menuesAufbauen();
    void kundenmodulMenue();
    void feldhilfenEinrichten();
    void sonstigesKnoepfe();
    engine::DataSet *datensatzVon(const QWidget *feldWidget) const;
    engine::DataSet *adressquelle() const;
    QString programmWert(const QString &name, const QString &vorgabe) const;
    bool waehlbar(const QString &nummer) const;
    void beschriftungDoppelklick(const Feldknopf &knopf, int seite);
    // Addresses made from the record's name and web address, offered in the field's lookup
    // list (double click on an empty e-mail field).
    void EmailVorschlaegeZeigen(QWidget *feldWidget, engine::DataSet &ds, const QString &feld);
    void anrufProtokollieren(const QString &feld, const QString &nummer);

    TFormMR &m_fenster;
    Funktionsleiste *m_leiste = nullptr;
    QDockWidget *m_dock = nullptr;
    Feldfunktionsknoepfe *m_knoepfe = nullptr;
    QMenu *m_modulMenue = nullptr;
    QList<bool> m_seiteSichtbar;
    QStringList m_seitenNamen;
    Adressat m_adressat;
    QString m_anwahlnummer;
    QString m_anwahlfeld;
    class FeldBindung *m_anredeBindung = nullptr;
    engine::DataSet *m_anredeQuelle = nullptr;
    QList<QPair<engine::DataSet *, int>> m_beobachter;
};
