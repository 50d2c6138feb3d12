#pragma once

// Address databases made and changed through the data module, so that their records carry
// the identifiers, time stamps, search texts and deletion entries the address manager gives
// them; and their raw contents for record-by-record comparisons.

#include "DM1.h"
#include "Schema.h"

#include "DataSet.h"
#include "Table.h"

#include <Clock.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QVariantMap>
#include <functional>

using Inhalt = QMap<QString, QVariantMap>; // ID_0 -> every field as text

// A moment of the day the tests play on.
inline QDateTime um(int stunde, int minute = 0)
{
    return QDateTime(QDate(2024, 3, 1), QTime(stunde, minute));
}

inline Inhalt tabelleLesen(const QString &pfad)
{
    Inhalt inhalt;
    if (!QFile::exists(pfad))
        return inhalt;
    engine::DataSet ds;
    ds.setTable(QFileInfo(pfad).absolutePath() + QLatin1Char('/'), QFileInfo(pfad).fileName());
    ds.open();
    for (ds.first(); !ds.eof(); ds.next()) {
        QVariantMap satz;
        for (const QString &feld : ds.fieldNames())
            satz.insert(feld, ds.asString(feld));
        inhalt.insert(ds.asString(QStringLiteral("ID_0")), satz);
    }
    return inhalt;
}

class Adressbestand
{
public:
    // The database <wurzel>/<name>/<name>.db; a new one with its four tables unless `vorhanden`.
    explicit Adressbestand(const QString &wurzel, const QString &name = QStringLiteral("adr"), bool vorhanden = false)
        : ordner(wurzel + QLatin1Char('/') + name + QLatin1Char('/')), datei(name + QStringLiteral(".db")), m_name(name)
    {
        if (!vorhanden)
            DatenbankTabellenAnlegen(ordner, name);
    }

    const QString ordner;
    const QString datei;
    QString pfad() const { return ordner + datei; }
    QString tabelle(const char *endung) const
    {
        return engine::resolveTableFile(ordner, m_name + QLatin1String(endung));
    }

    // Runs f on the data module with this database open; false when it would not open.
    bool mitDm(const std::function<bool(TDM &)> &f) const
    {
        TDM dm;
        dm.setAktuelleDatenbank(ordner, datei);
        dm.TableOpen(false);
        if (!dm.AlleOpen())
            return false;
        const bool ok = f(dm);
        dm.TabellenClose();
        return ok;
    }

    // A main record with these fields at the clock's time; its ID_0.
    QString adresse(const QVariantMap &felder) const
    {
        QString id;
        mitDm([&](TDM &dm) {
            dm.Table1->append();
            setzen(*dm.Table1, felder);
            if (!dm.Posten(*dm.Table1))
                return false;
            id = dm.Table1->asString(QStringLiteral("ID_0"));
            return true;
        });
        weiter();
        return id;
    }

    bool aendern(const QString &id, const QVariantMap &felder) const
    {
        const bool ok = mitDm([&](TDM &dm) {
            if (!dm.Table1->locate(QStringLiteral("ID_0"), id))
                return false;
            dm.Table1->edit();
            setzen(*dm.Table1, felder);
            return dm.Posten(*dm.Table1);
        });
        weiter();
        return ok;
    }

    // Deletes the main record with its sub-records and notes, each logged for deletion.
    bool loeschen(const QString &id) const
    {
        const bool ok = mitDm([&](TDM &dm) {
            return dm.Table1->locate(QStringLiteral("ID_0"), id) && dm.Loeschen(*dm.Table1);
        });
        weiter();
        return ok;
    }

    // A sub-record (pages 3-9) or note (pages 10, 11) of main record id1; its ID_0.
    QString unter(const QString &id1, int seite, const QVariantMap &felder) const
    {
        QString id;
        mitDm([&](TDM &dm) {
            if (!dm.Table1->locate(QStringLiteral("ID_0"), id1))
                return false;
            dm.ScrollEnde(); // the sub-record views follow the main record now
            dm.setAktuelleSeite(seite);
            engine::DataSet &u = seite >= 10 ? *dm.TableN : *dm.TableU;
            u.append();
            setzen(u, felder);
            if (!dm.Posten(u))
                return false;
            id = u.asString(QStringLiteral("ID_0"));
            return true;
        });
        weiter();
        return id;
    }

    bool unterAendern(const QString &id1, int seite, const QString &id, const QVariantMap &felder) const
    {
        return mitUntersatz(id1, seite, id, [&](TDM &dm, engine::DataSet &u) {
            u.edit();
            setzen(u, felder);
            return dm.Posten(u);
        });
    }

    bool unterLoeschen(const QString &id1, int seite, const QString &id) const
    {
        return mitUntersatz(id1, seite, id, [](TDM &dm, engine::DataSet &u) { return dm.Loeschen(u); });
    }

    Inhalt haupt() const { return tabelleLesen(pfad()); }
    Inhalt untersaetze() const { return tabelleLesen(tabelle("_unter.db")); }
    Inhalt notizen() const { return tabelleLesen(tabelle("_notizen.db")); }
    Inhalt loeschungen() const { return tabelleLesen(tabelle("_delete.db")); }

    // The four tables copied into another database folder of the same name (a second copy).
    void kopierenNach(const Adressbestand &ziel) const
    {
        for (const char *endung : {".db", "_unter.db", "_notizen.db", "_delete.db"}) {
            const QString quelle = tabelle(endung);
            const QString nach = ziel.ordner + QFileInfo(quelle).fileName();
            engine::Table(nach).remove();
            engine::Table(quelle).backupTo(nach);
        }
    }

private:
    // f on the sub-record (pages 3-9) or note (10, 11) id of main record id1, found through
    // the data module's views.
    bool mitUntersatz(const QString &id1, int seite, const QString &id,
                      const std::function<bool(TDM &, engine::DataSet &)> &f) const
    {
        const bool ok = mitDm([&](TDM &dm) {
            if (!dm.Table1->locate(QStringLiteral("ID_0"), id1))
                return false;
            dm.ScrollEnde();
            dm.setAktuelleSeite(seite);
            engine::DataSet &u = seite >= 10 ? *dm.TableN : *dm.TableU;
            return u.locate(QStringLiteral("ID_0"), id) && f(dm, u);
        });
        weiter();
        return ok;
    }

    static void setzen(engine::DataSet &ds, const QVariantMap &felder)
    {
        for (auto it = felder.cbegin(); it != felder.cend(); ++it)
            ds.setString(it.key(), it.value().toString());
    }
    // Each change gets its own moment.
    static void weiter() { platform::advanceClock(1000); }

    QString m_name;
};
