#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QTextEdit;

// The text window "Text-Fenster": a small editor for list output, notes and other texts,
// printed through the line report.
class TFormTextFenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormTextFenster(const QString &programmschluessel, QWidget *parent = nullptr);

    // Shows lines (marked as changed: they are not saved anywhere yet).
    void zeilenZeigen(const QStringList &zeilen);
    // Loads a memo's text, marked as not changed.
    void memoLaden(const QString &text);
    // Folder that "Speichern..." starts in (created when missing).
    void setSpeicherordner(const QString &ordner);
    QString speicherordner() const { return m_speicherordner; }

    QStringList zeilen() const;
    QString text() const;
    bool geaendert() const;
    QString dateiname() const { return m_datei; }
    bool querformat() const { return m_quer; }

    // The commands of the tool bar.
    void DateiNeu();
    bool Oeffnen(const QString &datei = QString());
    bool DateiEinfuegen(const QString &datei = QString());
    bool Speichern(const QString &datei = QString());
    void Druckvorschau();
    void setQuerformat(bool quer);
    void UhrzeitEinfuegen();
    void DatumEinfuegen();
    void Sortieren();
    void SchriftGroesser();
    void SchriftKleiner();
    void ExportTextverarbeitung();

private:
    void statusAktualisieren();
    QString dateiFilter() const;

    QString m_schluessel;
    QTextEdit *m_memo = nullptr;
    QLabel *m_schriftStatus = nullptr;
    QLabel *m_dateiStatus = nullptr;
    QString m_speicherordner;
    QString m_datei;
    bool m_quer = false;
};
