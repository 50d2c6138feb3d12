#pragma once

// A main window stand-in for the start-up tests: runs the statements it is given on the
// current database and keeps the listed identifiers.

#include "StartFenster.h"

#include <DM1.h>
#include <EngineError.h>
#include <Query.h>

#include <QDate>
#include <QStringList>

class AufzeichnendesStartfenster : public StartFenster
{
public:
    explicit AufzeichnendesStartfenster(TDM &dm) : m_dm(dm) {}

    QString zwischenablage;
    QStringList statements;
    QStringList liste;       // ID_0 of the last list, in its order
    QStringList schnellsuchen;
    QList<QDate> terminTage;

    bool listeAusSql(const QString &sql) override
    {
        statements << sql;
        liste.clear();
        try {
            engine::Query abfrage(m_dm.datenbankOrdner());
            abfrage.setSql(sql);
            abfrage.open();
            for (abfrage.first(); !abfrage.eof(); abfrage.next())
                liste << abfrage.asString(QStringLiteral("ID_0"));
        } catch (const engine::EngineError &) {
            return false;
        }
        return true;
    }
    void schnellsucheSetzen(const QString &text) override { schnellsuchen << text; }
    void terminSeiteZeigen(const QDate &tag) override { terminTage << tag; }
    QString zwischenablageText() override { return zwischenablage; }

private:
    TDM &m_dm;
};
