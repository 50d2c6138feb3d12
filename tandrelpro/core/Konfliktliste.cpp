#include "Konfliktliste.h"

#include "DataSet.h"
#include "EngineError.h"
#include "Schema.h"
#include "Table.h"

#include <M_Operation.h>
#include <Clock.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace konflikt {

namespace {

Tabellenschema schema()
{
    Tabellenschema s;
    s.felder = {{QStringLiteral("ID_0"), QStringLiteral("CHAR(16)")},
                {QStringLiteral("Tabletyp"), QStringLiteral("CHAR(1)")},
                {QStringLiteral("Bezeichnung"), QStringLiteral("CHAR(120)")},
                {QStringLiteral("Datum"), QStringLiteral("TIMESTAMP")},
                {QStringLiteral("Geaendert"), QStringLiteral("TIMESTAMP")},
                {QStringLiteral("Grund"), QStringLiteral("CHAR(30)")},
                {QStringLiteral("Herkunft"), QStringLiteral("CHAR(255)")},
                {QStringLiteral("User"), QStringLiteral("CHAR(30)")},
                {QStringLiteral("Inhalt"), QStringLiteral("MEMO(1)")}};
    return s;
}

QString pfad(const QString &ordner, const QString &basis)
{
    return engine::resolveTableFile(ordner, Datei(basis));
}

} // namespace

QString Datei(const QString &basis)
{
    return basis + QStringLiteral("_konflikte.db");
}

void Merken(const QString &ordner, const QString &basis, const engine::DataSet &satz, QChar art,
            const QString &grund, const QString &herkunft)
{
    const QString datei = pfad(ordner, basis);
    if (!QFileInfo::exists(datei))
        TabelleAnlegen(datei, schema());
    QJsonObject inhalt;
    for (const QString &feld : satz.fieldNames())
        if (!satz.isNull(feld))
            inhalt.insert(feld, satz.asString(feld));
    engine::DataSet liste(QFileInfo(datei).absolutePath() + QLatin1Char('/'), QFileInfo(datei).fileName());
    liste.open();
    liste.append();
    liste.setString(QStringLiteral("ID_0"), satz.asString(QStringLiteral("ID_0")));
    liste.setString(QStringLiteral("Tabletyp"), QString(art));
    const QString bezeichnung = art == kHaupt ? satz.asString(QStringLiteral("Suchfeld"))
                                              : satz.asString(QStringLiteral("Bezeichnung"));
    liste.setString(QStringLiteral("Bezeichnung"), bezeichnung);
    liste.setDateTime(QStringLiteral("Datum"), platform::now());
    liste.setDateTime(QStringLiteral("Geaendert"), satz.asDateTime(QStringLiteral("Geaendert")));
    liste.setString(QStringLiteral("Grund"), grund);
    liste.setString(QStringLiteral("Herkunft"), herkunft);
    liste.setString(QStringLiteral("User"), Benutzername());
    liste.setString(QStringLiteral("Inhalt"), QString::fromUtf8(QJsonDocument(inhalt).toJson(QJsonDocument::Compact)));
    liste.post();
}

QList<Eintrag> Lesen(const QString &ordner, const QString &basis)
{
    QList<Eintrag> eintraege;
    const QString datei = pfad(ordner, basis);
    if (!QFileInfo::exists(datei))
        return eintraege;
    engine::DataSet liste(QFileInfo(datei).absolutePath() + QLatin1Char('/'), QFileInfo(datei).fileName());
    liste.open();
    for (liste.first(); !liste.eof(); liste.next()) {
        Eintrag e;
        e.id = liste.asString(QStringLiteral("ID_0"));
        { const QString typ = liste.asString(QStringLiteral("Tabletyp")); e.art = typ.isEmpty() ? QChar() : typ.at(0); }
        e.bezeichnung = liste.asString(QStringLiteral("Bezeichnung"));
        e.datum = liste.asDateTime(QStringLiteral("Datum"));
        e.geaendert = liste.asDateTime(QStringLiteral("Geaendert"));
        e.grund = liste.asString(QStringLiteral("Grund"));
        e.herkunft = liste.asString(QStringLiteral("Herkunft"));
        e.user = liste.asString(QStringLiteral("User"));
        e.felder = QJsonDocument::fromJson(liste.asString(QStringLiteral("Inhalt")).toUtf8()).object().toVariantMap();
        eintraege.append(e);
    }
    return eintraege;
}

QString Wiederherstellen(const QString &ordner, const QString &basis, const Eintrag &eintrag,
                         engine::DataSet &tabelle)
{
    try {
        if (tabelle.locate(QStringLiteral("ID_0"), eintrag.id))
            tabelle.edit();
        else
            tabelle.append();
        for (const QString &feld : tabelle.fieldNames()) {
            auto wert = eintrag.felder.constFind(feld);
            if (wert == eintrag.felder.cend())
                tabelle.setNull(feld);
            else
                tabelle.setString(feld, wert->toString());
        }
        if (tabelle.hasField(QStringLiteral("Geaendert")))
            tabelle.setDateTime(QStringLiteral("Geaendert"), platform::now());
        tabelle.post();
    } catch (const engine::EngineError &fehler) {
        if (tabelle.isEditing())
            tabelle.cancel();
        return fehler.message();
    }
    const QString datei = pfad(ordner, basis);
    engine::DataSet liste(QFileInfo(datei).absolutePath() + QLatin1Char('/'), QFileInfo(datei).fileName());
    liste.open();
    for (liste.first(); !liste.eof(); liste.next()) {
        if (liste.asString(QStringLiteral("ID_0")) == eintrag.id && liste.asDateTime(QStringLiteral("Datum")) == eintrag.datum
            && liste.asString(QStringLiteral("Tabletyp")) == QString(eintrag.art)) {
            liste.deleteRecord();
            break;
        }
    }
    return {};
}

} // namespace konflikt
