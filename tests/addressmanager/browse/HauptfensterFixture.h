#pragma once

// A database made through the data module in a temporary folder, the real main window on
// it, and scripted answers for every question.

#include "DM1.h"
#include "DataSet.h"
#include "TFormMR.h"
#include "UserInteraction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct HauptfensterFixture {
    QTemporaryDir tmp;
    platform::ScriptedInteraction fragen;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFormMR> fenster;

    // With a program key the window reads and writes its settings there.
    bool aufbauen(const QString &programmschluessel = QString())
    {
        platform::setUserInteraction(&fragen);
        dm = std::make_unique<TDM>();
        if (!programmschluessel.isEmpty())
            dm->setProgrammschluessel(programmschluessel);
        if (!dm->Neu(tmp.path() + QStringLiteral("/"), QStringLiteral("adr")))
            return false;
        fenster = std::make_unique<TFormMR>(*dm);
        fenster->resize(1200, 800);
        fenster->show();
        fenster->seiteAnzeigen(1);
        return true;
    }

    ~HauptfensterFixture()
    {
        fenster.reset();
        dm.reset();
        platform::setUserInteraction(nullptr);
    }

    // A main record posted through the data module's rules; returns its ID_0.
    QString adresse(const QVariantMap &werte)
    {
        engine::DataSet &h = *dm->Table1;
        h.append();
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            h.setString(it.key(), it.value().toString());
        const QString id = h.asString(QStringLiteral("ID_0"));
        dm->Posten(h);
        folgen();
        return id;
    }

    // Lets the detail views catch up as after the scroll pause.
    void folgen()
    {
        if (dm->scrollPausiert())
            dm->ScrollEnde();
        QCoreApplication::processEvents();
    }

    void gehe(const QString &id)
    {
        dm->Table1->locate(QStringLiteral("ID_0"), id);
        folgen();
    }

    // Records of a table file, read apart from the window's data sets.
    int saetze(const QString &datei, const QString &filter = QString()) const
    {
        engine::DataSet ds(dm->datenbankOrdner(), datei);
        ds.open();
        if (!filter.isEmpty()) {
            ds.setFilter(filter);
            ds.setFiltered(true);
        }
        return ds.recordCount();
    }
    QString feld(const QString &datei, const QString &id, const QString &name) const
    {
        engine::DataSet ds(dm->datenbankOrdner(), datei);
        ds.open();
        return ds.locate(QStringLiteral("ID_0"), id) ? ds.asString(name) : QStringLiteral("<fehlt>");
    }
    QString haupt() const { return QStringLiteral("adr.db"); }
    QString unter() const { return QStringLiteral("adr_unter.db"); }
    QString notizen() const { return QStringLiteral("adr_notizen.db"); }

    template<typename W>
    W *widget(int seite, const QString &name) const
    {
        return fenster->seitenWidget(seite)->findChild<W *>(name);
    }
};
