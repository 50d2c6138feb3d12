#pragma once

// A small address database for the search and list tests: people and companies with umlauts,
// ß, blanks, quotes, empty fields, link records, sub-records and notes, made through the data
// module so that Suchfeld and the other rules are as in use.

#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "Listenlauf.h"
#include "UserInteraction.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct Suchfixture {
    QTemporaryDir tmp;
    platform::ScriptedInteraction fragen;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<Listenlauf> lauf;
    QHash<QString, QString> ids; // Name -> ID_0

    bool aufbauen()
    {
        platform::setUserInteraction(&fragen);
        platform::setNow(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
        dm = std::make_unique<TDM>();
        if (!dm->Neu(tmp.path() + QStringLiteral("/"), QStringLiteral("adr")))
            return false;
        lauf = std::make_unique<Listenlauf>(*dm);
        using M = QVariantMap;
        satz(M{{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Müller"}, {"Ort", "Köln"}, {"KundenNr", "K-100"},
               {"Gruppe", "Kunden"}, {"Beziehung", "P"}, {"Filtertyp", "Kunden"}, {"Branche", "Bäckerei"},
               {"MR_Email", "true"}});
        satz(M{{"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Groß"}, {"Ort", "Düsseldorf"}, {"KundenNr", "k-101"},
               {"Gruppe", "Kunden Verein"}, {"Beziehung", "G"}, {"Filtertyp", "Lieferanten"}, {"Branche", "BÄCKEREI"}});
        satz(M{{"Anrede", "Firma"}, {"Name", "Öko Bau GmbH"}, {"Ort", "Köln"}, {"KundenNr", "K-200"}, {"Gruppe", "Verein"}});
        satz(M{{"Name", "Schmidt & Söhne"}, {"Ort", "Berlin"}, {"Gruppe", "_Schnelleingabe"}});
        satz(M{{"Anrede", "Herr"}, {"VorName", "Jörg"}, {"Name", "Stein"}, {"Ort", "München"}, {"Branche", "Bau"}});
        satz(M{{"Anrede", "Frau"}, {"VorName", "Eva"}, {"Name", "Scholz"}, {"Ort", "Hamburg"}});
        satz(M{{"Anrede", "Herr"}, {"Name", "Sauer"}, {"Ort", "Kölner Str. 5"}});
        satz(M{{"Anrede", "Herr"}, {"VorName", "Sean"}, {"Name", "O'Hara"}, {"Ort", "Bonn"}, {"KundenNr", "a\"b"}});
        satz(M{{"Anrede", "Firma"}, {"Name", "100% Rabatt; Markt -- Laden"}, {"Ort", "Essen"}});
        satz(M{{"Anrede", "Firma"}, {"Name", "1. FC Köln"}, {"Ort", "Köln"}});
        satz(M{{"Anrede", "Herr"}, {"Name", "Link"}, {"VorName", "Lars"}, {"Satztyp", "L"}, {"Ort", "Ulm"}});
        // A work place of Müller (page 4) and a note of Groß (page 11).
        gehe(QStringLiteral("Müller"));
        dm->setAktuelleSeite(4);
        dm->TableU->append();
        dm->TableU->setString(QStringLiteral("Abteilung"), QStringLiteral("Straßenbau Nord"));
        dm->Posten(*dm->TableU);
        gehe(QStringLiteral("Groß"));
        dm->setAktuelleSeite(11);
        dm->TableN->append();
        dm->TableN->setString(QStringLiteral("Notizen"), QStringLiteral("Geburtstagsfeier im Mai"));
        dm->Posten(*dm->TableN);
        dm->setAktuelleSeite(1);
        return dm->AlleOpen();
    }

    ~Suchfixture()
    {
        lauf.reset();
        dm.reset();
        platform::setUserInteraction(nullptr);
        platform::setNow(QDateTime());
    }

    void satz(const QVariantMap &werte)
    {
        engine::DataSet &h = *dm->Table1;
        h.append();
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            h.setString(it.key(), it.value().toString());
        ids.insert(werte.value(QStringLiteral("Name")).toString(), h.asString(QStringLiteral("ID_0")));
        QVERIFY(dm->Posten(h));
    }

    void gehe(const QString &name)
    {
        QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), ids.value(name)));
        dm->ScrollEnde();
    }

    // Names of the rows the list shows, in order.
    QStringList namen() const
    {
        QHash<QString, QString> name;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it)
            name.insert(it.value(), it.key());
        const engine::DataSet &l = *dm->Table_Liste;
        const int spalte = engine::indexOfField(l.fieldDefs(), QStringLiteral("ID_0"));
        QStringList n;
        for (int z = 0; z < l.recordCount(); ++z)
            n << name.value(l.stringAt(z, spalte), QStringLiteral("?"));
        return n;
    }

    // Runs the lines with every record kind visible; the names as a sorted set text.
    QStringList treffer(const QStringList &zeilen)
    {
        lauf->FilterEIN(-1);
        if (!lauf->ausfuehren(zeilen, QStringLiteral("Test")))
            return {QStringLiteral("<Fehler>")};
        QStringList n = namen();
        n.removeDuplicates();
        n.sort();
        return n;
    }
};
