#include "M_Operation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "UserInteraction.h"

namespace {

QDate datumAusText(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

// The file of that name in the folder, whatever the case of its spelling; empty when none.
QString findeOhneGrossKlein(const QString &ordner, const QString &name)
{
    const QString exakt = PfadNormieren(ordner, true) + name;
    if (QFileInfo::exists(exakt))
        return exakt;
    const QStringList treffer = QDir(ordner).entryList({name}, QDir::Files | QDir::Hidden);
    return treffer.isEmpty() ? QString() : PfadNormieren(ordner, true) + treffer.first();
}

bool ueberschreibendKopieren(const QString &quelle, const QString &ziel)
{
    if (QFileInfo::exists(ziel) && !QFile::remove(ziel))
        return false;
    return QFile::copy(quelle, ziel);
}

// Every file of quelle that ziel lacks; returns whether ziel then holds any file.
bool fehlendeKopieren(const QString &quelle, const QString &ziel)
{
    const QDir von(quelle);
    const auto dateien = von.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &datei : dateien) {
        const QString nach = PfadNormieren(ziel, true) + datei.fileName();
        if (!QFileInfo::exists(nach))
            QFile::copy(datei.filePath(), nach);
    }
    return DateienVorhanden(ziel, QStringLiteral("*"));
}

bool ordnerErsetzen(const QString &ordner, const QString &vorgabeOrdner, bool erzwingen)
{
    OrdnerSicherstellen(ordner);
    const bool voll = DateienVorhanden(ordner, QStringLiteral("*"));
    if (voll && !erzwingen)
        return true;
    return fehlendeKopieren(vorgabeOrdner, ordner);
}

bool dateiErsetzen(const QString &datei, const QString &vorgabeOrdner)
{
    const QFileInfo info(datei);
    const QString ordner = PfadNormieren(info.absolutePath(), true);
    if (!DateienVorhanden(ordner, QStringLiteral("*")) && QFileInfo(vorgabeOrdner).isDir()) {
        OrdnerSicherstellen(ordner);
        fehlendeKopieren(vorgabeOrdner, ordner);
    }
    const QString quelle = findeOhneGrossKlein(vorgabeOrdner, info.fileName());
    if (quelle.isEmpty())
        return false;
    OrdnerSicherstellen(ordner);
    const bool ok = ueberschreibendKopieren(quelle, datei);
    if (ok && info.suffix().toUpper() == u"DB") {
        for (const QString &endung : {QStringLiteral(".mb"), QStringLiteral(".px")}) {
            const QString begleiter =
                findeOhneGrossKlein(vorgabeOrdner, info.completeBaseName() + endung);
            if (!begleiter.isEmpty())
                ueberschreibendKopieren(begleiter, ordner + info.completeBaseName() + endung);
        }
    }
    return ok;
}

} // namespace

bool FehlendeDateiErsetzen(const QString &datei, const QString &unterordner, bool erzwingen)
{
    const bool istOrdner = datei.endsWith(u'/') || QFileInfo(datei).isDir();
    const bool vorhanden = QFileInfo::exists(datei);
    if (vorhanden && !erzwingen && !istOrdner)
        return true;
    const QString unter = unterordner.isEmpty() ? QString() : PfadNormieren(unterordner, true);
    const QString vorgabeOrdner = Programmpfad() + QStringLiteral("Default/") + unter;
    const bool ergebnis = istOrdner
        ? ordnerErsetzen(PfadNormieren(datei, true) + unter, vorgabeOrdner, erzwingen)
        : dateiErsetzen(datei, vorgabeOrdner);
    if (!ergebnis && BenutzerWertLesen(QStringLiteral("FehlendeDateien"), QStringLiteral("N")) == u"J")
        platform::meldung(QStringLiteral("Die Datei \"") + datei
                              + QStringLiteral("\" fehlt und konnte als Standardvorgabe vom Ordner ")
                              + vorgabeOrdner + QStringLiteral("\" nicht ersetzt werden!"),
                          platform::MessageKind::Warning);
    return ergebnis;
}

bool FehlendeDateienKopieren(const QString &quellordner, const QString &zielordner,
                             const QString &pruefname)
{
    const QString ziel = PfadNormieren(zielordner, true);
    bool kopiert = false;
    if (!QFileInfo(ziel + pruefname).isFile() && OrdnerSicherstellen(ziel)) {
        const auto dateien = QDir(quellordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &datei : dateien) {
            const QString nach = ziel + datei.fileName();
            kopiert = (QFileInfo::exists(nach) || QFile::copy(datei.filePath(), nach)) || kopiert;
        }
    }
    return pruefname.isEmpty() ? kopiert : QFileInfo(ziel + pruefname).isFile();
}

bool DateienVorhanden(const QString &ordner, const QString &maske)
{
    if (ordner.isEmpty())
        return false;
    return !QDir(ordner).entryList({maske}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

bool DateiAktualisieren(const QString &quelle, const QString &ziel, const QString &datumText,
                        bool vorherSichern)
{
    if (quelle.isEmpty() || !QFileInfo(quelle).isFile()) {
        DateiSichern(ziel, datumText, true);
        return false;
    }
    const QDate datum = datumAusText(datumText);
    const QDateTime zielDatum = DateiDatum(ziel);
    if (!datum.isValid() || (zielDatum.isValid() && datum <= zielDatum.date()))
        return false;
    if (vorherSichern)
        DateiSichern(ziel, datumText, false);
    OrdnerSicherstellen(QFileInfo(ziel).absolutePath());
    return ueberschreibendKopieren(quelle, ziel);
}

bool DateiSichern(const QString &datei, const QString &datumText, bool loeschen)
{
    const QFileInfo info(datei);
    const QDate datum = datumAusText(datumText);
    if (!info.isFile() || !datum.isValid() || datum <= info.lastModified().date())
        return false;
    const QString endung = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString sicherung = datei.left(datei.size() - endung.size())
                              + QStringLiteral("_sicherung-") + datumText.trimmed() + endung;
    const bool kopiert = ueberschreibendKopieren(datei, sicherung);
    // Only a file that was saved may go.
    if (kopiert && loeschen)
        QFile::remove(datei);
    return kopiert;
}
