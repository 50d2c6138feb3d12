#pragma once

// The database of a command, opened through the data module as the main window opens it.

#include "Fehlerausgabe.h"

#include <DM1.h>
#include <DataSet.h>
#include <UserInteraction.h>

#include <QFileInfo>
#include <QTextStream>

#include <memory>

// The data module with the database of `tabelle` opened, or null after telling why not.
struct Sitzung {
    std::unique_ptr<KommandozeilenAntwort> antwort;
    std::unique_ptr<TDM> dm;

    Sitzung(const QString &tabelle, QTextStream &fehler, bool bestaetigen)
        : antwort(std::make_unique<KommandozeilenAntwort>(fehler, bestaetigen))
        , dm(std::make_unique<TDM>())
    {
        platform::setUserInteraction(antwort.get());
        const QFileInfo info(tabelle);
        dm->setAktuelleDatenbank(info.absolutePath(), info.fileName());
    }
    ~Sitzung()
    {
        dm->TabellenClose();
        dm.reset();
        platform::setUserInteraction(nullptr);
    }

    bool oeffnen(QTextStream &fehler)
    {
        if (!QFileInfo::exists(dm->datenbankOrdner() + dm->datenbankDatei())) {
            fehler << "Tabelle nicht gefunden: " << dm->datenbankOrdner() << dm->datenbankDatei() << '\n';
            return false;
        }
        dm->TableOpen(false);
        if (!dm->AlleOpen()) {
            fehler << "Die Datenbank konnte nicht geöffnet werden.\n";
            return false;
        }
        return true;
    }

    bool aufHauptsatz(const QString &id, QTextStream &fehler)
    {
        if (!dm->Table1->locate(QStringLiteral("ID_0"), id)) {
            fehler << "Kein Datensatz mit ID_0 " << id << '\n';
            return false;
        }
        dm->ScrollEnde(); // the detail views follow at once
        return true;
    }
};
