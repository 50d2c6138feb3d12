#pragma once

#include <Adressatquellen.h>
#include <Formatvorgabe.h>
#include <Umschlageinstellungen.h>

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TDM;

// The dialog "Druck-Optionen für Briefumschlag & Edikett": sender and logo, envelope, label
// and parcel-form tabs, printer choice with "PDF-Datei", the current address or the whole
// list.
class TFormBriefumschlag : public QDialog
{
    Q_OBJECT
public:
    // `adressseiteZeigen` lets the main window switch to its address page before printing.
    TFormBriefumschlag(TDM &dm, std::function<void()> adressseiteZeigen, QWidget *parent = nullptr);
    ~TFormBriefumschlag() override;
    // The main window's addressee switches ("persönlich zu Händen", "Unpersönlich") that the
    // recipient text follows.
    void setAdressatSchalter(std::function<AdressatSchalter()> schalter) { m_schalter = std::move(schalter); }

    // True while the label tab is shown (new presets become labels).
    bool etikettenSeite() const;

    // The settings as the controls hold them.
    Umschlageinstellungen einstellungen() const;
    // The preset as its fields hold it.
    Formatvorgabe formatFelder() const;

    // "Einzel-..." and "Serien-...".
    void Drucken(bool serie);
    // Preset navigator: new preset from the fields, store the fields, delete.
    bool VorgabeNeu();
    bool VorgabeSpeichern();
    bool VorgabeLoeschen();
    void AlsVoreinstellungSpeichern();
    void DruckerAlsVoreinstellungSpeichern();

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int ergebnis) override;

private:
    QWidget *absenderSeite();
    QWidget *umschlagSeite();
    QWidget *etikettSeite();
    QWidget *paketSeite();
    QWidget *druckerLeiste();
    QLineEdit *zahlFeld(const QString &name, bool ganzzahl);
    void einstellungenAnzeigen();
    void SeiteGewechselt(int reiter);
    void vorgabeAnzeigen();
    void vorschauAktualisieren();
    void absenderAnzeigen();
    void absenderBlaettern(int richtung);
    void LogoWaehlen();
    void speichernUndSchliessen();

    TDM &m_dm;
    std::function<void()> m_adressseite;
    std::function<AdressatSchalter()> m_schalter;
    std::unique_ptr<Formatvorgaben> m_vorgaben;
    Umschlageinstellungen m_gelesen;
    bool m_gespeichert = false;
    bool m_ladend = false;

    QTabWidget *m_reiter = nullptr;
    std::array<QCheckBox *, 5> m_cb{};
    std::array<QRadioButton *, 4> m_rb{};
    QComboBox *m_schrift = nullptr;
    QLineEdit *m_grAbs = nullptr;
    QLineEdit *m_grAnschr = nullptr;
    QLineEdit *m_logoDatei = nullptr;
    QLineEdit *m_logoB = nullptr;
    QLineEdit *m_logoH = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_absenderVorschau = nullptr;
    QLabel *m_empfaengerVorschau = nullptr;
    QLabel *m_absenderName = nullptr;
    std::array<QComboBox *, 2> m_vorgabeListe{};   // envelope, label
    struct Felder {
        QLineEdit *name = nullptr, *breite = nullptr, *hoehe = nullptr, *eRand = nullptr, *randOben = nullptr,
                  *randLinks = nullptr, *abVert = nullptr, *abHorz = nullptr, *spalten = nullptr;
    };
    std::array<Felder, 2> m_felder{};
    QSpinBox *m_start = nullptr;
    QRadioButton *m_paketAlt = nullptr;
    QRadioButton *m_paketNeu = nullptr;
    QComboBox *m_drucker = nullptr;
    QLabel *m_anzahl = nullptr;
    QPushButton *m_einzel = nullptr;
    QPushButton *m_serie = nullptr;
    QWidget *m_vorgabeNavigator = nullptr;
};
