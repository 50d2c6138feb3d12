#pragma once

#include <QString>
#include <QStringList>

// Asks a LibreOffice without window (Python UNO, test-only) what a registered data source
// holds. The profile is the one the suite registered the source in.
struct Datenquellenlesung {
    QString fehlt;      // why the check cannot run (no LibreOffice, no Python UNO); empty when it ran
    bool registriert = false;
    QStringList zeilen; // the column names joined by ";", then every row
    QString fehler;     // what LibreOffice reported
};

Datenquellenlesung DatenquelleLesen(const QString &profilOrdner, const QString &name, const QString &tabelle);
