#include "M_Auftrag.h"

#include "Dokumentvorlagen.h"
#include "IniFile.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using platform::Button;
using platform::MessageKind;

namespace {

const QString kAbschnitt = QStringLiteral("Auftrag");

} // namespace

QString TextfeldVorlage(const QString &vorlagenordner, const QString &tv)
{
    return AuftragsvorlagenOrdner(vorlagenordner, tv) + QStringLiteral("Texfeldvorgabe.ini");
}

Textfelder AuftragswerteLesen(const QString &datei)
{
    Textfelder werte;
    if (!QFileInfo(datei).isFile())
        return werte;
    const platform::IniFile ini(datei);
    for (const QString &schluessel : ini.keys(kAbschnitt))
        werte.append({schluessel, ini.readString(kAbschnitt, schluessel)});
    return werte;
}

QString AuftragsNr(const QString &dokumentordner)
{
    if (!IstAuftragsordner(dokumentordner))
        return {};
    return platform::IniFile(Auftragsdatei(dokumentordner)).readString(kAbschnitt, QStringLiteral("AuftragNr"));
}

QString AuftragsordnerPfad(const QString &dokumentordner, const QString &text)
{
    QString name = text;
    while (name.endsWith(u' '))
        name.chop(1);
    if (name.trimmed().isEmpty()) {
        platform::frage(QStringLiteral("Bitte eindeutige Auftrags-NR/Bezeichnung eingeben!"), MessageKind::Error,
                        Button::Ok);
        return {};
    }
    if (name.contains(u'/') || name.contains(u'\\') || name.trimmed() == QLatin1String(".")
        || name.trimmed() == QLatin1String("..") || name.contains(QChar(0)) || name.contains(u'\n')
        || name.contains(u'\r')) {
        platform::frage(QStringLiteral("Der Auftrags-Ordner \"%1\" muss im Personen-Ordner liegen: der Name darf "
                                       "keinen Schrägstrich und keinen Zeilenumbruch enthalten und nicht \".\" oder "
                                       "\"..\" sein.")
                            .arg(name),
                        MessageKind::Error, Button::Ok);
        return {};
    }
    return PfadNormieren(dokumentordner, true) + name + u'/';
}

AuftragsanlageErgebnis AuftragAnlegen(const QString &dokumentordner, const QString &text,
                                      const QString &textfeldVorlage)
{
    AuftragsanlageErgebnis e;
    const QString ordner = AuftragsordnerPfad(dokumentordner, text);
    if (ordner.isEmpty())
        return e;
    e.ordner = ordner;
    const bool vorhanden = QFileInfo(ordner).isDir();
    if (vorhanden
        && platform::frage(QStringLiteral("Auftrags-Ordner existiert bereits, Anzeigen?!"), MessageKind::Information,
                           Button::Yes | Button::No)
               != Button::Yes) {
        e.art = Auftragsanlage::Abgebrochen;
        return e;
    }
    if (!OrdnerSicherstellen(ordner) || !QFileInfo(ordner).isDir()) {
        platform::frage(QStringLiteral("Auftrags-Ordner konnte nicht erstellt werden!"), MessageKind::Error, Button::Ok);
        e.art = Auftragsanlage::Fehler;
        return e;
    }
    e.art = vorhanden ? Auftragsanlage::Vorhanden : Auftragsanlage::Angelegt;
    const QString datei = ordner + QStringLiteral("_auftrag.ini");
    if (!IstAuftragsordner(ordner) && QFile::copy(textfeldVorlage, datei)) {
        platform::IniFile ini(datei);
        ini.writeString(kAbschnitt, QStringLiteral("AuftragNr"), text);
        ini.writeString(kAbschnitt, QStringLiteral("DokumentNr"), text);
    }
    e.auftragsdatei = IstAuftragsordner(ordner);
    return e;
}

bool AuftragswerteSpeichern(const QString &datei, const Textfelder &werte)
{
    QStringList gesehen;
    for (const auto &[schluessel, wert] : werte) {
        const QString s = schluessel.trimmed();
        QString grund;
        if (s.isEmpty())
            grund = QStringLiteral("Ein Textfeldname ist leer.");
        else if (!platform::IniFile::isStorableKey(s))
            grund = QStringLiteral("Der Textfeldname \"%1\" darf kein \"=\" und keinen Zeilenumbruch enthalten und "
                                   "nicht mit \"[\", \";\" oder \"#\" beginnen.")
                        .arg(s);
        else if (gesehen.contains(s, Qt::CaseInsensitive))
            grund = QStringLiteral("Der Textfeldname \"%1\" kommt mehrfach vor.").arg(s);
        if (!grund.isEmpty()) {
            platform::frage(grund + QStringLiteral(" Die Auftrags-Daten wurden nicht gespeichert."), MessageKind::Error,
                            Button::Ok);
            return false;
        }
        gesehen << s;
    }
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    platform::IniFile ini(datei);
    const bool gespeichert = ini.modify([&](platform::IniFile &f) {
        f.eraseSection(kAbschnitt);
        for (const auto &[schluessel, wert] : werte) {
            if (!f.writeString(kAbschnitt, schluessel.trimmed(), QString(wert).replace(umbruch, QStringLiteral(" "))))
                return false;
        }
        return true;
    });
    if (!gespeichert)
        platform::frage(QStringLiteral("Die Auftrags-Daten konnten nicht in \"%1\" gespeichert werden.").arg(datei),
                        MessageKind::Error, Button::Ok);
    return gespeichert;
}

int AnredezeileIndex(const Textfelder &werte)
{
    for (const char *name : {"PE_Dok_Anrede", "Brief_Anrede", "Ansprechpartner"}) {
        for (qsizetype i = 0; i < werte.size(); ++i) {
            if (werte.at(i).first.trimmed().compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
                return int(i);
        }
    }
    return -1;
}

QString NeueAuftragsnummer()
{
    return NeueGeschaeftsnummer(QStringLiteral("Au"), QStringLiteral("eine neue Auftragsnummer"));
}
