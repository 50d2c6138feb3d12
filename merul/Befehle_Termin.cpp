#include "Befehle_Termin.h"

#include <M_KalWoche.h>
#include <M_Operation.h>
#include <M_Termin.h>

#include <QDir>
#include <QFileInfo>

namespace {

QDate datum(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

QString ordner(const QString &text)
{
    return PfadNormieren(QDir(text).absolutePath(), true);
}

int feiertage(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    bool ok = false;
    const int jahr = argumente.at(0).toInt(&ok);
    if (!ok || jahr < 1 || jahr > 9999) {
        fehler << "Bitte ein Jahr zwischen 1 und 9999 angeben: \"" << argumente.at(0) << "\"\n";
        return 1;
    }
    for (const QString &zeile : JahreslisteMerulPro(jahr))
        aus << zeile << '\n';
    return 0;
}

int woche(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QDate tag = datum(argumente.at(0));
    if (!tag.isValid()) {
        fehler << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!\n";
        return 1;
    }
    aus << KalenderWoche(tag) << '\n';
    return 0;
}

// The day's file in the base folder, else in "Alt/" or "Archiv/".
int termine(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QString basis = ordner(argumente.at(0));
    const QDate tag = datum(argumente.at(1));
    if (!QFileInfo(basis).isDir()) {
        fehler << "Der Terminordner \"" << basis << "\" ist nicht vorhanden!\n";
        return 1;
    }
    if (!tag.isValid()) {
        fehler << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!\n";
        return 1;
    }
    for (const QString &unter : {QString(), QStringLiteral("Alt/"), QStringLiteral("Archiv/")}) {
        const QString datei = basis + unter + TagesdateiName(tag);
        if (!QFileInfo(datei).isFile())
            continue;
        const auto zeilen = TagesdateiLesen(datei);
        if (!zeilen) {
            fehler << "Die Datei \"" << datei << "\" kann nicht gelesen werden!\n";
            return 1;
        }
        for (const QString &z : *zeilen) {
            if (IstEintrag(z))
                aus << z << '\n';
        }
        return 0;
    }
    return 0;
}

int altern(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QString basis = ordner(argumente.at(0));
    if (!QFileInfo(basis).isDir()) {
        fehler << "Der Terminordner \"" << basis << "\" ist nicht vorhanden!\n";
        return 1;
    }
    TerminablageVorgeben(basis);
    TerminInitialisieren();
    Alterung bewegt;
    const auto liste = TerminlisteEinlesen(0, &bewegt);
    if (!liste) {
        fehler << "Der Terminordner \"" << basis << "\" ist nicht erreichbar!\n";
        return 1;
    }
    for (const QString &name : std::as_const(bewegt.nachAlt))
        aus << "Alt/: " << name << '\n';
    for (const QString &name : std::as_const(bewegt.nachArchiv))
        aus << "Archiv/: " << name << '\n';
    for (const QString &name : *liste)
        aus << "Aktuell: " << name << '\n';
    return 0;
}

} // namespace

Befehl BefehlFeiertage()
{
    return {QStringLiteral("feiertage"), QStringLiteral("JAHR"),
            QStringLiteral("Feiertage, Gedenktage und Jahrestage eines Jahres als Jahresliste"), 1, feiertage};
}

Befehl BefehlWoche()
{
    return {QStringLiteral("woche"), QStringLiteral("DATUM"),
            QStringLiteral("Kalenderwoche (ISO 8601) eines Datums TT.MM.JJJJ"), 1, woche};
}

Befehl BefehlTermine()
{
    return {QStringLiteral("termine"), QStringLiteral("ORDNER DATUM"),
            QStringLiteral("Termine eines Tages aus dem Terminordner, wie gespeichert"), 2, termine};
}

Befehl BefehlAltern()
{
    return {QStringLiteral("altern"), QStringLiteral("ORDNER"),
            QStringLiteral("vergangene Tage nach Alt/ und Archiv/ verschieben, offene Termine in die "
                           "Aufgabenliste übernehmen"),
            1, altern};
}
