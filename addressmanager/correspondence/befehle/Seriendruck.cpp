#include "Seriendruck.h"

#include "DataSet.h"
#include "EngineError.h"
#include "M_Export.h"
#include "M_Operation.h"
#include "TextFile.h"
#include "UserInteraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

using platform::Button;
using platform::MessageKind;
using platform::Registration;

namespace {

const QString kName = QStringLiteral("Seriendruck");

QString vorgabeOrdner()
{
    return Programmpfad() + QStringLiteral("Default/Seriendruck/");
}

QString csvWert(QString wert)
{
    static const QRegularExpression umbruch(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    wert.replace(umbruch, QStringLiteral(" "));
    if (wert.contains(u';') || wert.contains(u'"') || wert.startsWith(u' ') || wert.endsWith(u' '))
        return u'"' + wert.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return wert;
}

void vorgabenKopieren(const QString &ordner)
{
    QDirIterator it(vorgabeOrdner(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = ordner + QDir(vorgabeOrdner()).relativeFilePath(datei);
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QFile::copy(datei, ziel);
    }
}

} // namespace

QStringList SeriendruckSpalten()
{
    const std::optional<QString> text = platform::readTextFile(vorgabeOrdner() + QStringLiteral("seriendruck.csv"));
    if (!text)
        return {};
    const QStringList zeilen = platform::textLines(*text);
    if (zeilen.isEmpty())
        return {};
    QStringList spalten;
    for (const QString &s : zeilen.first().split(u';'))
        spalten << s.trimmed();
    return spalten;
}

int SeriendruckCsvSchreiben(engine::DataSet &quelle, const QString &datei, const QStringList &spalten)
{
    QSaveFile aus(datei);
    if (spalten.isEmpty() || !aus.open(QIODevice::WriteOnly))
        return -1;
    QStringList kopf;
    for (const QString &s : spalten)
        kopf << csvWert(s);
    aus.write((kopf.join(u';') + QStringLiteral("\r\n")).toUtf8());
    int zeilen = 0;
    if (quelle.isActive() && !quelle.isEmpty()) {
        for (quelle.first(); !quelle.eof(); quelle.next()) {
            QStringList werte;
            for (const QString &s : spalten)
                werte << (quelle.hasField(s) ? csvWert(quelle.asString(s)) : QString());
            aus.write((werte.join(u';') + QStringLiteral("\r\n")).toUtf8());
            ++zeilen;
        }
    }
    return aus.commit() ? zeilen : -1;
}

Seriendruckergebnis SeriendruckSchreiben(engine::DataSet &quelle, const QString &ordnerPfad)
{
    Seriendruckergebnis e;
    const QString ordner = PfadNormieren(ordnerPfad, true);
    if (!QFileInfo(ordner).isDir())
        vorgabenKopieren(ordner);
    if (!OrdnerSicherstellen(ordner)) {
        platform::frage(QStringLiteral("Der Serienbrief-Ordner \"%1\" kann nicht angelegt werden.").arg(ordner),
                        MessageKind::Error, Button::Ok);
        return e;
    }
    e.csv = ordner + QStringLiteral("seriendruck.csv");
    e.basisdatei = ordner + QStringLiteral("seriendruck.odb");
    e.saetze = SeriendruckCsvSchreiben(quelle, e.csv, SeriendruckSpalten());
    if (e.saetze < 0 || !platform::writeCsvBaseFile(e.basisdatei)) {
        e.saetze = -1;
        platform::frage(QStringLiteral("Die Serienbrief-Daten konnten nicht in \"%1\" geschrieben werden.").arg(ordner),
                        MessageKind::Error, Button::Ok);
        return e;
    }
    e.anmeldung = platform::registerDataSource(kName, e.basisdatei);
    const QString anleitung =
        QStringLiteral("Melden Sie die Datenquelle in LibreOffice selbst an: unter \"Extras > Optionen > LibreOffice "
                       "Base > Datenbanken\" die Datei \"%1\" mit dem Namen \"%2\" hinzufügen.")
            .arg(e.basisdatei, kName);
    if (e.anmeldung == Registration::OfficeRunning)
        platform::frage(QStringLiteral("LibreOffice läuft gerade, daher wurde die Datenquelle \"%1\" nicht angemeldet. "
                                       "Schließen Sie LibreOffice und wiederholen Sie den Serienbrief-Befehl, oder: ")
                                .arg(kName)
                            + anleitung,
                        MessageKind::Information, Button::Ok);
    else if (e.anmeldung == Registration::Failed)
        platform::frage(QStringLiteral("Die Datenquelle \"%1\" konnte in LibreOffice nicht angemeldet werden. ").arg(kName)
                            + anleitung,
                        MessageKind::Warning, Button::Ok);
    return e;
}

Seriendruckergebnis SeriendruckDerListe(TDM &dm, const QString &ordner, bool einzeln, const QString &arbeitstabelle)
{
    Seriendruckergebnis e;
    if (ListenExport(dm, arbeitstabelle, einzeln) <= 0) {
        e.saetze = 0;
        return e;
    }
    try {
        engine::DataSet tabelle(QFileInfo(arbeitstabelle).absolutePath() + u'/', QFileInfo(arbeitstabelle).fileName());
        tabelle.setReadOnly(true);
        tabelle.open();
        return SeriendruckSchreiben(tabelle, ordner);
    } catch (const engine::EngineError &fehler) {
        platform::frage(fehler.message(), MessageKind::Error, Button::Ok);
    }
    return e;
}
