#pragma once

#include "MerulProEinstellungen.h"
#include "StartFenster.h"

#include <TFormMR.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TBalken;
class TCopyDialog;
class TDM;

#include "TFormSplash.h"

namespace platform {
class SingleInstance;
}


// The start of the address manager after the single-instance check: splash, data module,
// main window, settings, first-start tasks, the first open and the command line; then the
// hand-over of later starts, dropped files and the recent databases of the "Datei" menu.
class MerulProStart : public QObject, public StartFenster
{
    Q_OBJECT
public:
    // `instanz` is the claimed first instance (may be null in tests); not owned.
    explicit MerulProStart(platform::SingleInstance *instanz, QObject *parent = nullptr);
    ~MerulProStart() override;

    static QString Anwendungstitel(); // "MerulinPro Z2014.03"

    // Creates everything and shows the main window; the first open runs once it is shown.
    // `argumente` excludes the program name.
    void starten(const QStringList &argumente);
    // The steps of a shown main window (FormShow); starten() queues them, tests call them.
    void FormShow();

    TDM &dm() const { return *m_dm; }
    TFormMR *hauptfenster() const { return m_fenster; }

    // A later start's command line (WMSysCommand restore).
    void kommandozeileEmpfangen(const QStringList &argumente);
    // Files dropped on the main window.
    void dateienAbgelegt(const QStringList &dateien);
    // Rebuilds the recent-database items from "D1" ... "D5".
    void LetzteDateienAktualisieren();
    QList<QAction *> letzteDateienAktionen() const { return m_letzte; }

    // StartFenster over the main window.
    bool listeAusSql(const QString &sql) override;
    void schnellsucheSetzen(const QString &text) override;
    void terminSeiteZeigen(const QDate &tag) override;
    QString zwischenablageText() override;

signals:
    // FormShow has run (the first open and the command line are done).
    void gestartet();

private:
    void nachDemOeffnen();
    void parameterAusfuehren(const QString &befehlszeile);
    void DataModuleCreate();
    void FormCreate();
    void dateiMenueAufbauen();
    void oeffnen(const QString &ordner, const QString &datei);
    void bildUebernehmen(const QString &datei);
    void positionSpeichern();

    platform::SingleInstance *m_instanz;
    std::unique_ptr<TDM> m_dm;
    QPointer<TFormMR> m_fenster;
    QPointer<TFormSplash> m_splash;
    MerulProEinstellungen m_einstellungen;
    QStringList m_argumente;
    QMenu *m_dateiMenue = nullptr;
    QAction *m_letzteTrenner = nullptr;
    QList<QAction *> m_letzte;
    std::unique_ptr<TBalken> m_balken;
    std::unique_ptr<TCopyDialog> m_kopierDialog;
};
