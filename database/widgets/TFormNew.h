#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Neue Datenbank erstellen": the database root (read-only, "Pfad wählen" changes it) and the
// name of the new database, with the files and folders it will get shown as the user types.
// OK cleans the name, cuts a file extension off and accepts only a name whose folder below the
// root does not exist yet and can be created; the folder is created then. Otherwise
// "Pfad: "<folder>" ist nicht zulässig!" is shown and the dialog stays open.
class TFormNew : public QDialog
{
    Q_OBJECT
public:
    explicit TFormNew(QWidget *parent = nullptr);

    // Root preset (empty: the suite's folder in the user's documents) and name preset.
    void setVorgabe(const QString &wurzel, const QString &name = QStringLiteral("neue_adressen"));
    QString wurzel() const;
    // After OK: the cleaned name; the empty folder wurzel() + name() + "/" exists.
    QString name() const;
    // The five preview lines: name + ".db", "_unter.db", "_notizen.db", "_listen", "_bilder".
    QStringList vorschau() const;

    // Shows the dialog modally; on OK wurzel and name hold the accepted values.
    static bool ausfuehren(QWidget *parent, QString &wurzel, QString &name);

private:
    void BitBtnOkClick();
    void PfadWaehlenClick();
    void vorschauAktualisieren();

    QLineEdit *m_wurzel;
    QLineEdit *m_name;
    QList<QLabel *> m_vorschau;
    QPushButton *m_ok;
};
