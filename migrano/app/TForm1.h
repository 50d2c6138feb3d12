#pragma once

#include "Versionsupdate.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The window of the update program: chooses the old database, shows the target, runs the
// conversion with its options and hands over to the address manager at the end.
class TForm1 : public QWidget, public VersionsupdateBeobachter
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Versionsupdate &update() { return *m_update; }

    // The handlers of the controls.
    void FormShow();
    void DatenbankOeffnenClick();
    void AlteDatenbankWaehlen(const QString &pfad);
    void ButtonStartClick();
    void ButtonSchliessenClick();
    void ButtonBeendenClick();
    void ButtonBlobFehlerClick();
    void ComboBox1Change();

    // The command-line face: the same steps without questions; 0 when the conversion
    // finished without errors.
    int automatischAusfuehren(const QString &alteTabelle, const QString &zielOrdner);

    // The first argument of the command line, taken at the first idle moment.
    void startArgumentSetzen(const QString &pfad);

    // Controls, named as in the original window.
    QComboBox *ComboBox1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLineEdit *EditPW = nullptr;
    QListWidget *ListBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QPushButton *ButtonOeffnen = nullptr;
    QPushButton *ButtonStart = nullptr;
    QPushButton *ButtonSchliessen = nullptr;
    QPushButton *ButtonBeenden = nullptr;
    QPushButton *ButtonBlobFehler = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LabelAltName = nullptr;
    QLabel *LabelAltOrdner = nullptr;
    QLabel *LabelNeuName = nullptr;
    QLabel *LabelNeuOrdner = nullptr;
    QLabel *LabelStatus = nullptr;
    QLabel *LabelSatz = nullptr;
    QLabel *LabelSatzlaenge = nullptr;
    QPlainTextEdit *MemoProtokoll = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

    // VersionsupdateBeobachter
    void status(const QString &text) override;
    void satzNummer(const QString &text) override;
    void namen(const QString &alteTabelle, const QString &neueTabelle) override;
    void listen(const QStringList &listen) override;
    void fortschritt(int wert, int maximum) override;
    void updateMoeglich(bool an) override;
    void fertigMoeglich(bool an) override;
    void nachrichtenVerarbeiten() override;
    void nachVorne() override;
    void protokoll(const QString &zeile) override;

private:
    void aufbauen();
    void optionenUebernehmen();
    QString klarmoPfad() const;

    std::unique_ptr<Versionsupdate> m_update;
    QString m_startArgument;
    QString m_letzterOrdner;
    bool m_gezeigt = false;
    bool m_schliessenNachLauf = false;
};
