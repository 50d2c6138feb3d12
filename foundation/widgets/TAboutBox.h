#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Programm-Info": the program's title, what it is for, the maker's line and pages, and, for
// a program that has them, statistics behind "&mehr..." (the address manager lists its
// current database there).
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // `beschreibung` is the caption the caller gives the window; `statistik` fills the text box
    // (no "&mehr..." button without it).
    TAboutBox(const QString &titel, const QString &beschreibung, std::function<QStringList()> statistik = {},
              QWidget *parent = nullptr);

    // "© " + maker + " " + year of the program file's date.
    static QString Herstellerzeile();

    QPlainTextEdit *textfeld() const { return m_text; }
    QPushButton *mehrKnopf() const { return m_mehr; }
    // "&mehr...": the statistics into the text box.
    void Button1Click();

private:
    std::function<QStringList()> m_statistik;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_mehr = nullptr;
};
