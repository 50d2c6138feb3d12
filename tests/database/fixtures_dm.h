#pragma once

// Small databases and a recording window for the data-module tests.

#include "DM1.h"
#include "M_Umwandlung.h"
#include "Schema.h"
#include "TDMBeobachter.h"

#include "DataSet.h"
#include "Table.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// Records what the data module tells the window.
class AufzeichnenderBeobachter : public TDMBeobachter
{
public:
    QStringList historie;
    QStringList form8;
    Form8Wahl form8Antwort = Form8Wahl::Abbrechen;
    int beenden = 0;
    int schliessen = 0;
    int pausen = 0;
    int blinken = 0;
    QString titel;

    void historieHinzufuegen(const QString &id0) override { historie.append(id0); }
    void anwendungBeenden() override { ++beenden; }
    Form8Wahl keineAktuelleTabelle(const QString &pfad) override
    {
        form8.append(pfad);
        return form8Antwort;
    }
    void hauptfensterSchliessen() override { ++schliessen; }
    void detailAnsichtenPausieren(bool pausiert) override { pausen += pausiert ? 1 : 0; }
    void titelSetzen(const QString &t) override { titel = t; }
    void jahrestagBlinken(bool an) override { blinken += an ? 1 : 0; }
};

// A database "adr" below a temporary root: <root>/adr/adr.db and its companions.
struct TestDatenbank {
    QTemporaryDir tmp;
    QString wurzel = tmp.path() + QStringLiteral("/");
    QString ordner = wurzel + QStringLiteral("adr/");
    QString datei = QStringLiteral("adr.db");
    QString pfad() const { return ordner + datei; }

    // The four tables in the current layout.
    void anlegen() { DatenbankTabellenAnlegen(ordner, QStringLiteral("adr")); }

    // The four tables, the main table in the older layout of that record size.
    void altesLayoutAnlegen(int satzgroesse)
    {
        anlegen();
        TabelleAnlegen(pfad(), LayoutVorUmwandlung(HaupttabelleSchema(), satzgroesse));
    }

    // One record with the given values appended directly, without the data module's rules.
    void satzEinfuegen(const QVariantMap &werte)
    {
        engine::DataSet ds(ordner, datei);
        ds.open();
        ds.append();
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            ds.setValue(it.key(), it.value());
        ds.post();
    }

    int satzgroesse() const { return engine::Table(pfad()).recordSize(); }

    QStringList sicherungsOrdner() const
    {
        return QDir(wurzel).entryList({QStringLiteral("adr_DBUpdate-*")}, QDir::Dirs, QDir::Name);
    }
};
