#pragma once

#include "Befehlszeile.h"
#include "TForm3.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class FTPAbgleich;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;
class QWidget;
class Synchronisation;

namespace engine {
class DataSetModel;
}

// The main window of the synchronisation program: both databases side by side ("Tabelle 1"
// left, "Tabelle 2" right), the transfer buttons and options between them, the log below.
// A thin layer over Synchronisation and FTPAbgleich; in the unattended FTP run it shows only
// the log and closes by itself.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    TForm1(Synchronisation &sync, FTPAbgleich &ftp, const Befehlszeile &befehl, QWidget *parent = nullptr);
    ~TForm1() override;

    // The first idle moment after the window is shown: both sides are opened and the command
    // line runs. Ends the program when the switches say so.
    void Start();
    // Exit code of the program: 0 when the last run succeeded.
    int ergebnis() const { return m_ergebnis; }
    // Called when an unattended run ends and the window stays open for the user.
    std::function<void()> interaktivWerden;

    TForm3 *ftpFormular() const { return m_form3; }
    QTableView *gitter(int seite) const { return m_seiten.at(seite - 1).gitter; }
    QPushButton *knopf(const QString &objektName) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Seitenansicht {
        QLabel *titel = nullptr;
        QLabel *pfad = nullptr;
        QLabel *anzahl = nullptr;
        QLineEdit *suche = nullptr;
        QComboBox *suchFeld = nullptr;
        QTableView *gitter = nullptr;
        QTableView *unter = nullptr;
        QTableView *notizen = nullptr;
        QList<QWidget *> knoepfe;
        engine::DataSetModel *modell = nullptr;
        engine::DataSetModel *unterModell = nullptr;
        engine::DataSetModel *notizModell = nullptr;
    };

    QWidget *seiteAufbauen(int n);
    QWidget *mitteAufbauen();
    QWidget *protokollAufbauen();
    void werkzeugleisteAufbauen();

    // handlers
    void OeffnenClick(int n);
    void NeuClick(int n);
    void SortierenClick(int n);
    void FTPDownloadClick();
    void GitterClick(int n, int zeile);
    void GitterLoeschen(int n);
    void UnterLoeschen(int n, bool notiz);
    void FeldlisteClick();
    void BitBtnE11Click();
    void BitBtnE22Click();
    void BitBtnA11Click();
    void BitBtnA22Click();
    void BitBtnA33Click();
    void BitBtnZureuckkopierenClick();
    void BitBtnBereinigenClick();
    void KonflikteClick();
    void BeendenClick();
    void ToolButtonMRClick();
    void NeuLadenClick();
    void AbbrechenClick();
    void InfoClick();
    void HilfeClick();
    void ProtokollSpeichernUndOeffnen();

    void optionenUebernehmen();
    void seiteAnzeigen(int n);
    void modelleLoesen(int n);
    void feldlisteFuellen();
    void knoepfeFreigeben();
    void transferAnzeige();

    Synchronisation &m_sync;
    FTPAbgleich &m_ftp;
    Befehlszeile m_befehl;
    std::array<Seitenansicht, 2> m_seiten;
    QCheckBox *CB_V = nullptr;
    QCheckBox *CB_D = nullptr;
    QCheckBox *CB_U = nullptr;
    QCheckBox *CB_B = nullptr;
    QSpinBox *SpinEdit2 = nullptr;
    QListWidget *m_felder = nullptr;
    QLabel *m_feldInfo = nullptr;
    QListWidget *ProtokollBox = nullptr;
    QWidget *m_protokollPanel = nullptr;
    QWidget *m_hauptPanel = nullptr;
    QProgressBar *m_balken = nullptr;
    QLabel *m_geschwindigkeit = nullptr;
    QPushButton *m_abbruch = nullptr;
    QList<QWidget *> m_transferKnoepfe; // need both sides
    QList<QWidget *> m_einSeitenKnoepfe; // need one side
    QList<QWidget *> m_sperrbar;         // everything but exit, stop, help and info
    QToolButton *m_ftpProtokoll = nullptr;
    QPointer<TForm3> m_form3;
    int m_ergebnis = 0;
    bool m_stapel = false;
    qint64 m_transferStart = 0;
    bool m_transferHoch = false;
};
