#pragma once

#include <QDate>
#include <QString>

// What the start-up logic needs of the main window. The window program implements it over
// TFormMR; tests record the calls.
class StartFenster
{
public:
    virtual ~StartFenster() = default;

    // Makes the result of a statement with the list fields the result list; false on an
    // engine error.
    virtual bool listeAusSql(const QString &sql) = 0;
    // Puts the text into the quick-search box and runs the quick search.
    virtual void schnellsucheSetzen(const QString &text) = 0;
    // Shows the appointments page on that day.
    virtual void terminSeiteZeigen(const QDate &tag) = 0;
    // The plain text on the clipboard.
    virtual QString zwischenablageText() = 0;
};
