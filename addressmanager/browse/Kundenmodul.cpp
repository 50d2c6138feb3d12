#include "Kundenmodul.h"

#include "DM1.h"
#include "DataSet.h"
#include "IniFile.h"
#include "M_Briefe.h"
#include "M_Operation.h"
#include "Suchbegriff.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

using engine::DataSet;

namespace {

Satzwerte werteVon(const DataSet &ds)
{
    return Satzwerte([&ds](const QString &feld) -> std::optional<QString> {
        if (!ds.hasField(feld))
            return std::nullopt;
        return ds.asString(feld);
    });
}

bool istBenutzerfeld(const DataSet &ds, const QString &feld)
{
    return feld.size() > 2 && !feld.startsWith(QStringLiteral("id_"), Qt::CaseInsensitive) && ds.hasField(feld);
}

void setzen(DataSet &ds, const QString &feld, const QString &wert)
{
    if (ds.fieldDef(feld).type != engine::FieldType::Memo) {
        ds.setString(feld, wert);
        return;
    }
    const QString bisher = ds.asString(feld);
    ds.setString(feld, bisher.isEmpty() ? wert : bisher + QStringLiteral("\r\n") + wert);
}

// The company's contact: the person moves into a linked record, the record becomes the company.
bool firmaAufteilen(TDM &dm, const QString &firma)
{
    DataSet &h = *dm.Table1;
    const QString firmaId = h.asString(QStringLiteral("ID_0"));
    const QString gruppe = h.asString(QStringLiteral("Gruppe"));
    const QString telefon = h.asString(QStringLiteral("Telefon"));
    const QString email = h.asString(QStringLiteral("Email"));
    const QString personName = NamensText(QStringLiteral("FULL_NA"), werteVon(h));
    const QString anrede = Briefanrede(werteVon(h));
    static const QStringList personFelder = {QStringLiteral("Anrede"), QStringLiteral("Name"), QStringLiteral("VorName"),
                                             QStringLiteral("Email"),  QStringLiteral("Ort"),  QStringLiteral("ISO")};
    QHash<QString, QString> person;
    for (const QString &f : personFelder)
        person.insert(f, h.asString(f));

    h.append();
    for (const QString &f : personFelder)
        h.setString(f, person.value(f));
    h.setString(QStringLiteral("Gruppe"), QStringLiteral("_Schnelleingabe"));
    h.setString(QStringLiteral("Satztyp"), QStringLiteral("L"));
    if (!dm.Posten(h))
        return false;
    const QString personId = h.asString(QStringLiteral("ID_0"));

    if (!h.locate(QStringLiteral("ID_0"), firmaId))
        return false;
    if (dm.scrollPausiert())
        dm.ScrollEnde(); // the sub-records follow the company at once
    {
        // Contact persons: page letter "K"; the page is restored however the post ends.
        const int seite = dm.aktuelleSeite();
        dm.setAktuelleSeite(6);
        const auto zurueck = qScopeGuard([&dm, seite] { dm.setAktuelleSeite(seite); });
        DataSet &u = *dm.TableU;
        u.append();
        u.setString(QStringLiteral("ID_1"), firmaId);
        u.setString(QStringLiteral("ID_A"), personId);
        u.setString(QStringLiteral("ID_U"), QStringLiteral("K"));
        u.setString(QStringLiteral("Email"), email);
        u.setString(QStringLiteral("Telefon"), telefon);
        u.setString(QStringLiteral("Bezeichnung"), Suchbegriff(2, h));
        u.setString(QStringLiteral("Sonstiges"), gruppe);
        if (!dm.Posten(u))
            return false;
    }

    h.edit();
    h.setString(QStringLiteral("PE_Name"), personName);
    h.setString(QStringLiteral("PE_Telefon"), telefon);
    h.setString(QStringLiteral("Email"), email);
    h.setString(QStringLiteral("PE_Dok_Anrede"), anrede);
    h.setString(QStringLiteral("Geschlecht"), QString());
    h.setString(QStringLiteral("Anrede"), QString());
    h.setString(QStringLiteral("Name"), firma);
    return dm.Posten(h);
}

} // namespace

QString ModulIniDatei()
{
    return Programmpfad() + QStringLiteral("Modul/modul.ini");
}

QStringList Kundenmodule(const QString &modulIni)
{
    if (!QFileInfo::exists(modulIni))
        return {};
    QStringList module;
    for (const QString &abschnitt : platform::IniFile(modulIni).sections()) {
        if (!abschnitt.trimmed().isEmpty())
            module.append(abschnitt.trimmed());
    }
    return module;
}

QList<QPair<QString, QString>> ModulEintraege(const QString &modulIni, const QString &modul)
{
    QList<QPair<QString, QString>> eintraege;
    const platform::IniFile ini(modulIni);
    for (const QString &schluessel : ini.keys(modul)) {
        const QString feld = ini.readString(modul, schluessel).trimmed();
        if (!schluessel.trimmed().isEmpty() && !feld.isEmpty())
            eintraege.append({schluessel.trimmed(), feld});
    }
    return eintraege;
}

QHash<QString, QString> Zwischenablagewerte(const QString &text)
{
    // The separator as the original module import read it: " : ", " :", ": " or "=".
    static const QRegularExpression trenner(QStringLiteral(" : | :|: |="));
    QHash<QString, QString> werte;
    for (const QString &zeile : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QRegularExpressionMatch m = trenner.match(zeile);
        if (!m.hasMatch())
            continue;
        const QString label = zeile.left(m.capturedStart()).trimmed().toLower();
        if (!label.isEmpty() && !werte.contains(label))
            werte.insert(label, zeile.mid(m.capturedEnd()).trimmed());
    }
    return werte;
}

QString ModulExecute(TDM &dm, const QString &modul, const QString &text, const QString &modulIni)
{
    DataSet &h = *dm.Table1;
    if (text.trimmed().isEmpty() || !h.isActive())
        return {};
    const QList<QPair<QString, QString>> eintraege = ModulEintraege(modulIni, modul);
    if (eintraege.isEmpty())
        return {};
    const QHash<QString, QString> werte = Zwischenablagewerte(text);

    h.checkBrowseMode();
    QString id;
    // The address, the person split off a company and the contact entry linking them are
    // stored together or not at all.
    const bool ok = dm.Vorgang([&] {
        h.append();
        h.setString(QStringLiteral("Beziehung"), QStringLiteral("G"));
        for (const auto &[label, feld] : eintraege) {
            if (istBenutzerfeld(h, feld))
                setzen(h, h.fieldDef(feld).name, werte.value(label.toLower()));
        }
        if (!dm.Posten(h))
            return false;
        id = h.asString(QStringLiteral("ID_0"));
        const QString firma = werte.value(QStringLiteral("firma"));
        if (!firma.isEmpty() && !firmaAufteilen(dm, firma))
            return false;
        if (!h.locate(QStringLiteral("ID_0"), id))
            return false;
        h.edit();
        h.setString(QStringLiteral("PE_Email_Anrede"), Briefanrede(werteVon(h)));
        return dm.Posten(h);
    });
    if (!ok) {
        for (DataSet *ds : {dm.Table1.get(), dm.TableU.get()}) {
            if (ds->isActive() && ds->isEditing())
                ds->cancel();
        }
        return {};
    }
    return id;
}
