#pragma once

#include "Adressatdaten.h"
#include "Dokumentmodus.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TDM;
class TFormAbsender;
class TFrameDokumente;
namespace engine {
class DataSet;
}

// The correspondence commands of the main window: the template menus and the document modes,
// letters, the sender window, mail merge, order folders, e-mails and the web, account and FTP
// links of the current addressee, and page 12's document list. The window installs the menu,
// the tool bar and the document list and tells it about page changes; the commands themselves
// run in the widget-free units.
class Korrespondenz : public QObject
{
    Q_OBJECT
public:
    Korrespondenz(TDM &dm, QWidget *fenster);
    ~Korrespondenz() override;

    // Installed by the window.
    std::function<int()> seite;                // the page shown
    std::function<void(int)> seiteZeigen;      // switches to a page
    // The addressee's switches of the window (page, "Seite"/"Fest", web service); the document
    // mode sets "Unpersönlich" and "persönlich zu Händen" in them.
    std::function<AdressatSchalter()> schalter;

    QMenu *menue() const { return m_menue; }
    QToolBar *leiste() const { return m_leiste; }
    // Page 12's document list, made a child of `seite12`.
    TFrameDokumente *dokumenteEinbauen(QWidget *seite12);
    TFrameDokumente *dokumente() const { return m_dokumente; }
    TFormAbsender *absenderFenster();

    Dokumentmodus modus() const { return m_modus; }
    void setModus(Dokumentmodus modus);
    AdressatSchalter adressatSchalter() const;
    // The current document folder: the person folder (with the page's sub-folder) or the folder
    // the document list went to.
    QString dokumentordner() const;
    // After page changes and record moves: the folder anew, listed on page 12.
    void ordnerZuweisen();
    Adressatdaten adressat() const;

    // --- commands ---------------------------------------------------------------------
    // The template entries of a menu (rebuilt each time it opens).
    void VorlagenMenueFuellen(QMenu *menue);
    QString DokumentAusVorlage(const QString &vorlage);
    QString Standarddokument();
    void VorlagenordnerOeffnen();
    void Seriendruck(bool einzeln);
    void Auftrag();
    bool StandardEmail();
    // An e-mail to the field of the main record, the linked address or the sub-record.
    bool EmailAn(const QString &feld, const engine::DataSet &quelle);
    int SerienEmail(const QString &feld);
    bool EmailMitAnhang(const QString &feld);
    void InternetOeffnen(const QString &feld);
    void FtpOeffnen();
    void SendenAn(const QString &eintrag);

signals:
    void modusGeaendert(Dokumentmodus modus);

private:
    void menueAufbauen();
    void leisteAufbauen();
    void dokumentMenue(QMenu *menue);
    void modusAnzeigen();
    bool linkseite() const;
    QString vorlagenordner() const;

    TDM &m_dm;
    QWidget *m_fenster;
    Dokumentmodus m_modus = Dokumentmodus::Persoenlich;
    QMenu *m_menue = nullptr;
    QToolBar *m_leiste = nullptr;
    QActionGroup *m_modi = nullptr;
    std::array<QAction *, 3> m_modusAktion{};
    QAction *m_standardDokument = nullptr;
    QAction *m_standardEmail = nullptr;
    QPointer<TFrameDokumente> m_dokumente;
    QPointer<TFormAbsender> m_absender;
    QString m_ordner;
    int m_hauptBeobachter = -1;
    int m_unterBeobachter = -1;
    bool m_zuweisungGeplant = false;
};
