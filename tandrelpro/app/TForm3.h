#pragma once

#include <QDialog>

class FTPAbgleich;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class Synchronisation;

// The FTP form "FTP": the connection settings of database 1 (kept in its "FTPSynchro.ini"),
// a connection test, a small browser of the server's folders and the desktop entry for the
// unattended run. A tool window that stays on top of the main window.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    TForm3(Synchronisation &sync, FTPAbgleich &ftp, QWidget *parent = nullptr);

    // Loads the settings of database 1 and shows the form.
    void zeigen();
    void Laden();
    // The fields into the settings (before connecting or saving).
    void felderUebernehmen();
    bool IS_Verbunden();

    QPushButton *knopf(const QString &objektName) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *einstellungenAufbauen();
    QWidget *browserAufbauen();
    void felderZeigen();
    void ordnerZeigen();
    void auswahlGeaendert();

    void VerbindenClick();
    void SpeichernClick();
    void StandardSpeichernClick();
    void StandardLadenClick();
    void IniOeffnenClick();
    void VerknuepfungClick();
    void DownloadClick();
    void UploadClick();
    void DeleteClick();
    void BackClick();
    void ChangeDirClick();
    void UnterordnerClick();

    Synchronisation &m_sync;
    FTPAbgleich &m_ftp;
    QLabel *m_datenbank = nullptr;
    QLabel *m_muster = nullptr;
    QLineEdit *EditHost = nullptr;
    QLineEdit *EditPort = nullptr;
    QLineEdit *EditUser = nullptr;
    QLineEdit *EditPassword = nullptr;
    QLineEdit *EditPfadRemote = nullptr;
    QLineEdit *EditZertifikat = nullptr;
    QCheckBox *CheckPassiv = nullptr;
    QCheckBox *CheckKommunikation = nullptr;
    QCheckBox *CheckFTPS = nullptr;
    QCheckBox *CheckNurSteuerung = nullptr;
    QComboBox *ComboTransfertyp = nullptr;
    QRadioButton *Radiobutton1 = nullptr;
    QRadioButton *Radiobutton2 = nullptr;
    QRadioButton *Radiobutton3 = nullptr;
    QCheckBox *CB_V = nullptr;
    QCheckBox *CB_D = nullptr;
    QCheckBox *CB_U = nullptr;
    QCheckBox *CB_B = nullptr;
    QPushButton *ButtonVerbinden = nullptr;
    QPushButton *ButtonDownload = nullptr;
    QPushButton *ButtonUnterordner = nullptr;
    QListWidget *DirectoryBox = nullptr;
    QWidget *m_browser = nullptr;
    QLabel *m_ordner = nullptr;
    QLabel *m_status = nullptr;
};
