#include "Feldfunktionen.h"

#include "DM1.h"
#include "DataSet.h"
#include "IniFile.h"
#include "M_Operation.h"
#include "M_SatzRegeln.h"
#include "TableGroup.h"
#include "TextFile.h"
#include "UserInteraction.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

using engine::DataSet;

namespace {

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList zeilenVon(const QString &pfad)
{
    QStringList zeilen;
    for (const QString &zeile : platform::textLines(platform::readTextFile(pfad).value_or(QString()))) {
        if (!zeile.trimmed().isEmpty())
            zeilen.append(zeile.trimmed());
    }
    return zeilen;
}

bool hatIsoAbschnitt(const QString &pfad)
{
    return QFileInfo(pfad).fileName().compare(QStringLiteral("n_staat.txt"), Qt::CaseInsensitive) == 0
           && platform::IniFile(pfad).sectionExists(QStringLiteral("Iso"));
}

} // namespace

QList<Feldknopf> FeldknopfVorlage()
{
    QList<Feldknopf> knoepfe;
    const QString vorlage = Programmpfad() + QStringLiteral("Default/Tabellenvorlagen/S_ButDef.DB.vorlage");
    for (const QString &zeile : platform::textLines(platform::readTextFile(vorlage).value_or(QString()))) {
        const QStringList teile = zeile.trimmed().split(u'\t');
        if (teile.size() < 5 || teile.first() != u"DATEN")
            continue;
        Feldknopf k;
        k.tag = teile.at(1).toInt();
        k.typ = teile.at(2).toInt();
        k.tabelle = teile.at(3).trimmed().toUpper();
        k.feld = teile.at(4).trimmed();
        if (k.tag > 110 && !k.feld.isEmpty())
            knoepfe.append(k);
    }
    return knoepfe;
}

QList<Feldknopf> Benutzerbutton(TDM &dm)
{
    DataSet &b = *dm.TableB;
    if (!b.isActive() || b.isEmpty())
        return {};
    b.checkBrowseMode();
    const bool mitFeld = b.hasField(QStringLiteral("Tabelle")) && b.hasField(QStringLiteral("Feld"));
    QList<Feldknopf> knoepfe = FeldknopfVorlage();
    QHash<int, int> index;
    for (int i = 0; i < knoepfe.size(); ++i)
        index.insert(knoepfe.at(i).tag, i);
    for (Feldknopf &k : knoepfe) {
        if (b.locate(QStringLiteral("ID_0"), k.tag)) {
            k.typ = int(b.asInteger(QStringLiteral("Typ")));
            continue;
        }
        b.append();
        b.setInteger(QStringLiteral("ID_0"), k.tag);
        b.setInteger(QStringLiteral("Typ"), Nachschlageliste);
        if (mitFeld) {
            b.setString(QStringLiteral("Tabelle"), k.tabelle);
            b.setString(QStringLiteral("Feld"), k.feld);
        }
        b.post();
        k.typ = Nachschlageliste;
    }
    if (mitFeld) {
        const engine::FieldDefs felder = b.fieldDefs();
        const int id = engine::indexOfField(felder, QStringLiteral("ID_0"));
        const int typ = engine::indexOfField(felder, QStringLiteral("Typ"));
        const int tabelle = engine::indexOfField(felder, QStringLiteral("Tabelle"));
        const int feld = engine::indexOfField(felder, QStringLiteral("Feld"));
        for (int zeile = 0; zeile < b.recordCount(); ++zeile) {
            Feldknopf k;
            k.tag = b.stringAt(zeile, id).toInt();
            k.typ = b.stringAt(zeile, typ).toInt();
            k.tabelle = b.stringAt(zeile, tabelle).trimmed().toUpper();
            k.feld = b.stringAt(zeile, feld).trimmed();
            if (k.tag > 110 && !index.contains(k.tag) && !k.feld.isEmpty() && (k.tabelle == u"H" || k.tabelle == u"U"))
                knoepfe.append(k);
        }
    }
    return knoepfe;
}

QString FeldknopfHinweis(int typ)
{
    switch (typ) {
    case Nachschlageliste: return QStringLiteral("Nachschlageliste aufrufen|");
    case Kalender: return QStringLiteral("Kalender aufrufen|");
    case Email: return QStringLiteral("Email aufrufen|");
    case Internet: return QStringLiteral("Internet aufrufen|");
    case Wkn: return QStringLiteral("WKN aufrufen|");
    case Telefonwahl: return QStringLiteral("Telefonwahl aufrufen|");
    case Skype: return QStringLiteral("Skype-Name aufrufen|");
    default: return {};
    }
}

bool FeldknopfFeldSichtbar(int typ)
{
    return typ != KnopfUndFeldAus;
}

bool FeldknopfSichtbar(int typ)
{
    return typ >= Nachschlageliste && typ <= Link;
}

Nachschlagedatei NachschlagedateiFuer(int tag, const QString &tabelle, const QString &feld, int seite,
                                      const QString &staat)
{
    struct Liste {
        const char *feld;
        const char *datei;
        bool system;
    };
    // Lists of the fields of the main record (and of the linked address).
    static const Liste hauptlisten[] = {
        {"Anrede", "N_Anrede.txt", false},         {"Titel", "N_Titel.txt", false},
        {"PE_Abteilung", "N_Abteilung.txt", false}, {"Beruf", "N_Beruf.txt", false},
        {"Hobbys", "N_Hobbys.txt", false},          {"Familienstand", "N_FamilienStand.txt", false},
        {"Religion", "N_Religion.txt", false},      {"Krankenkasse", "N_Krankenkasse.txt", false},
        {"Branche", "N_Branche.txt", false},        {"VIP", "N_Vip.txt", false},
        {"Staat", "N_Staat.txt", false},            {"Satztyp", "S_Satztyp.txt", true},
        {"Filtertyp", "S_Filtertyp.txt", true},     {"Beziehung", "S_Beziehung.txt", true},
        {"Geschlecht", "S_Geschlecht.txt", true},   {"DokumentGruppe", "S_Dokumentgruppe.txt", true},
        // user fields with a list named after their default caption
        {"Feld40", "N_Rechtsform.txt", false},      {"Feld42", "N_Zahlungsziel.txt", false},
        {"Feld44", "N_Empfohlen_von.txt", false},   {"Feld51", "N_Sicherheit.txt", false},
        {"Feld52", "N_Chancen.txt", false},         {"Feld53", "N_Status.txt", false},
        {"Feld54", "N_Sprache.txt", false},         {"Feld55", "N_Staatsangeh.txt", false},
    };
    Nachschlagedatei d;
    d.beispielname = feld;
    const bool unter = tabelle.compare(QStringLiteral("U"), Qt::CaseInsensitive) == 0;
    if (!unter) {
        if (gleich(feld, QStringLiteral("Bundesland"))) {
            d.datei = QStringLiteral("Bundesland/N_Bundesland_") + staat.trimmed() + QStringLiteral(".txt");
            return d;
        }
        for (const Liste &l : hauptlisten) {
            if (gleich(feld, QLatin1String(l.feld))) {
                d.datei = QString::fromUtf8(l.datei);
                d.systemOrdner = l.system;
                return d;
            }
        }
    } else if (gleich(feld, QStringLiteral("Bezeichnung")) && (seite == 3 || seite == 7 || seite == 8)) {
        d.datei = seite == 3 ? QStringLiteral("S_WeitereAdressen.txt")
                : seite == 7 ? QStringLiteral("N_Organisation.txt")
                             : QStringLiteral("N_Finanzen.txt");
        d.systemOrdner = seite == 3;
        return d;
    } else if (gleich(feld, QStringLiteral("Feld29")) || gleich(feld, QStringLiteral("Feld30"))) {
        d.datei = gleich(feld, QStringLiteral("Feld29")) ? QStringLiteral("N_Kündigungsfrist.txt")
                                                          : QStringLiteral("N_Verlängerung.txt");
        return d;
    }
    d.datei = QStringLiteral("N_Feld_%1.txt").arg(tag);
    d.beispielname = QString::number(tag);
    return d;
}

bool NachschlagelisteBereitstellen(const QString &pfad, const QString &beispielname)
{
    if (QFileInfo::exists(pfad))
        return true;
    const QString n = QStringLiteral("Nachschlagen-") + beispielname;
    return ZeilenSpeichern({n + QStringLiteral("-Bsp.1"), n + QStringLiteral("-Bsp.2"), n + QStringLiteral("-Bsp.3"),
                            QStringLiteral("Rechtsklick = bearbeiten")},
                           pfad);
}

QStringList NachschlagelisteLesen(const QString &pfad)
{
    if (hatIsoAbschnitt(pfad))
        return platform::IniFile(pfad).keys(QStringLiteral("Iso"));
    QStringList zeilen = zeilenVon(pfad);
    if (!zeilen.isEmpty()) {
        const QFileInfo info(pfad);
        const QString weiter = info.absolutePath() + u'/' + zeilen.first();
        if (!zeilen.first().contains(u'/') && QFileInfo(weiter).isFile() && !gleich(zeilen.first(), info.fileName()))
            return hatIsoAbschnitt(weiter) ? platform::IniFile(weiter).keys(QStringLiteral("Iso")) : zeilenVon(weiter);
    }
    return zeilen;
}

QString NachschlageIso(const QString &pfad, const QString &eintrag)
{
    if (!hatIsoAbschnitt(pfad))
        return {};
    return platform::IniFile(pfad).readString(QStringLiteral("Iso"), eintrag).trimmed();
}

QString WknAdresse(const QString &wkn1, const QString &wert, const QString &wkn2)
{
    return (wkn1 + wert + wkn2).trimmed();
}

QStringList FeldknopfArten()
{
    return {QStringLiteral("0 = Schalter und Feld ausgeblendet"), QStringLiteral("1 = Schalter Ausgeblendet"),
            QStringLiteral("2 = Nachschlageliste aufrufen"),      QStringLiteral("3 = Kalender aufrufen"),
            QStringLiteral("4 = Email wählen"),                   QStringLiteral("5 = Internet wählen"),
            QStringLiteral("6 = WKN aufrufen"),                   QStringLiteral("7 = Telefonwahl aufrufen"),
            QStringLiteral("8 = Skype-Name aufrufen"),            QStringLiteral("9 = Link aufrufen")};
}

namespace {

bool istBenutzerfeldName(const QString &feld)
{
    static const QRegularExpression muster(QStringLiteral("^feld\\d+$"), QRegularExpression::CaseInsensitiveOption);
    return muster.match(feld).hasMatch();
}

bool seitensatz(DataSet &t, int seite)
{
    return t.isActive() && t.hasField(QStringLiteral("ID_Seite")) && t.locate(QStringLiteral("ID_Seite"), seite);
}

} // namespace

QString Feldtitel(TDM &dm, int seite, const QString &feld)
{
    DataSet &t = *dm.TableT;
    if (!istBenutzerfeldName(feld) || !t.hasField(feld) || !seitensatz(t, seite))
        return {};
    return t.asString(feld).trimmed();
}

bool FeldkonfigurationSpeichern(TDM &dm, int tag, int typ, int seite, const QString &feld, const QString &titel)
{
    DataSet &b = *dm.TableB;
    DataSet &t = *dm.TableT;
    if (!b.isActive() || !t.isActive())
        return false;
    const auto abbrechen = [&] {
        for (DataSet *ds : {&b, &t}) {
            if (ds->isEditing())
                ds->cancel();
        }
    };
    try {
        b.checkBrowseMode();
        t.checkBrowseMode();
        // The kind and the caption are stored together or not at all.
        engine::TableGroup gruppe(b.filePath());
        gruppe.attach(QStringLiteral("t"), t.filePath());
        gruppe.join(b);
        gruppe.join(t);
        if (b.locate(QStringLiteral("ID_0"), tag)) {
            b.edit();
        } else {
            b.append();
            b.setInteger(QStringLiteral("ID_0"), tag);
        }
        b.setInteger(QStringLiteral("Typ"), qBound(0, typ, 9));
        b.post();
        if (istBenutzerfeldName(feld) && t.hasField(feld) && seitensatz(t, seite)) {
            t.edit();
            t.setString(feld, titel.trimmed().isEmpty() ? StandardFeldBeschriftung(seite, feld) : titel.trimmed());
            t.post();
        }
        gruppe.commit();
    } catch (const engine::EngineError &e) {
        abbrechen();
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    } catch (const engine::Abort &) {
        abbrechen();
        return false;
    }
    return true;
}

void BenutzerfeldTitelVerteilen(TDM &dm, int seite)
{
    DataSet &t = *dm.TableT;
    if (!seitensatz(t, seite))
        return;
    t.checkBrowseMode();
    QHash<QString, QString> titel;
    for (int n = 31; n <= 55; ++n) {
        const QString feld = QStringLiteral("Feld%1").arg(n);
        if ((n <= 45 || n >= 51) && t.hasField(feld))
            titel.insert(feld, t.asString(feld));
    }
    const int id = engine::indexOfField(t.fieldDefs(), QStringLiteral("ID_Seite"));
    for (int zeile = 0; zeile < t.recordCount(); ++zeile) {
        if (t.stringAt(zeile, id).toInt() == seite)
            continue;
        t.setRecordNumber(zeile + 1);
        bool anders = false;
        for (auto it = titel.cbegin(); it != titel.cend(); ++it)
            anders = anders || t.asString(it.key()) != it.value();
        if (!anders)
            continue;
        t.edit();
        for (auto it = titel.cbegin(); it != titel.cend(); ++it)
            t.setString(it.key(), it.value());
        t.post();
    }
    seitensatz(t, seite);
}
