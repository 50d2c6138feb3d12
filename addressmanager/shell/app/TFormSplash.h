#pragma once

#include <QWidget>

// The splash window shown while the data module and the windows are created: the
// application title and the maker's line with the year of the program file.
class TFormSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TFormSplash(const QString &titel, QWidget *parent = nullptr);

    // "© Velbrin-Software 2014-<year of the program file>"
    static QString Herstellerzeile();
};
