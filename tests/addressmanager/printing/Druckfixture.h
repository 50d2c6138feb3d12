#pragma once

// A database made through the data module in a temporary folder, with addresses, a sender
// with a letterhead and the shipped format presets; scripted answers for every question.

#include "DM1.h"
#include "DataSet.h"
#include "TDMBeobachter.h"
#include "UserInteraction.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// The label dialog's tab as the window would report it.
class EtikettSeitenBeobachter : public TDMBeobachter
{
public:
    bool etikett = false;
    bool etikettenUmschlagSeite() override { return etikett; }
};

struct Druckfixture {
    QTemporaryDir tmp;
    platform::ScriptedInteraction fragen;
    EtikettSeitenBeobachter beobachter;
    std::unique_ptr<TDM> dm;

    bool aufbauen()
    {
        platform::setUserInteraction(&fragen);
        dm = std::make_unique<TDM>();
        dm->setBeobachter(&beobachter);
        dm->setProgrammschluessel(QStringLiteral("Software\\Velbrin\\DruckTest"));
        return dm->Neu(tmp.path() + QStringLiteral("/"), QStringLiteral("adr"));
    }

    ~Druckfixture()
    {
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

    // A sub-record of the current main record on the page of that letter.
    void untersatz(const QString &buchstabe, const QVariantMap &werte)
    {
        engine::DataSet &u = *dm->TableU;
        u.append();
        u.setString(QStringLiteral("ID_U"), buchstabe);
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            u.setString(it.key(), it.value().toString());
        dm->Posten(u);
        folgen();
    }

    void absender(const QString &briefkopf)
    {
        engine::DataSet &a = *dm->Table_Absender;
        a.first();
        a.edit();
        a.setString(QStringLiteral("AB_Text_Brief"), briefkopf);
        a.post();
    }

    void folgen()
    {
        if (dm->scrollPausiert())
            dm->ScrollEnde();
    }

    void gehe(const QString &id)
    {
        dm->Table1->locate(QStringLiteral("ID_0"), id);
        folgen();
    }

    QString datei(const QString &name) const { return tmp.filePath(name); }
};

inline QVariantMap person(const QString &vorname, const QString &name, const QString &strasse = QStringLiteral("Hauptstr. 1"),
                          const QString &plz = QStringLiteral("09111"), const QString &ort = QStringLiteral("Chemnitz"))
{
    return {{QStringLiteral("Anrede"), QStringLiteral("Herr")}, {QStringLiteral("VorName"), vorname},
            {QStringLiteral("Name"), name},       {QStringLiteral("Strasse"), strasse},
            {QStringLiteral("PLZ"), plz},         {QStringLiteral("Ort"), ort}};
}
