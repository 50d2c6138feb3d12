#include "Briefe.h"

#include "Adressatdaten.h"
#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "Dokumentvorlagen.h"
#include "M_Auftrag.h"
#include "M_LogDatei.h"
#include "M_Operation.h"
#include "OfficeConversion.h"
#include "SatzKopie.h"
#include "UserInteraction.h"

#include <QFileInfo>

using platform::Button;
using platform::MessageKind;
using platform::OfficeConversion;
using platform::OfficeDocument;

namespace {

void fehler(const QString &text)
{
    platform::frage(text, MessageKind::Error, Button::Ok);
}

QString nichtGefunden(const QString &vorlage)
{
    return QStringLiteral("Dokument:\n") + vorlage + QStringLiteral("\nnicht gefunden oder passwortgeschützt");
}

} // namespace

std::optional<OfficeDocument> VorlageLaden(const QString &vorlage)
{
    QString datei = vorlage;
    if (IstAltesVorlagenformat(vorlage) && QFileInfo(vorlage).isFile()) {
        const OfficeConversion odt =
            platform::convertDocument(vorlage, QStringLiteral("odt"), platform::conversionCacheFolder());
        if (odt.error == OfficeConversion::Error::NoOffice) {
            fehler(QStringLiteral("Die Vorlage \"%1\" liegt im älteren Format \".%2\" vor. Sie wird vor dem Füllen "
                                  "einmal mit LibreOffice in das OpenDocument-Format umgewandelt, LibreOffice ist aber "
                                  "nicht installiert (Paket \"libreoffice-writer\"). Installieren Sie LibreOffice oder "
                                  "speichern Sie die Vorlage als .odt oder .docx.")
                       .arg(vorlage, QFileInfo(vorlage).suffix()));
            return std::nullopt;
        }
        if (odt.error != OfficeConversion::Error::None) {
            fehler(QStringLiteral("Die Vorlage \"%1\" konnte nicht mit LibreOffice umgewandelt werden.\n%2")
                       .arg(vorlage, odt.detail));
            return std::nullopt;
        }
        datei = odt.file;
    }
    OfficeDocument dokument;
    if (dokument.load(datei) != OfficeDocument::Error::None) {
        fehler(nichtGefunden(vorlage));
        return std::nullopt;
    }
    return dokument;
}

QString DokumentErstellen(const Dokumentanfrage &a)
{
    std::optional<OfficeDocument> dokument = VorlageLaden(a.vorlage);
    if (!dokument)
        return {};
    const QString endung = dokument->format() == platform::OfficeFormat::Docx ? QStringLiteral("docx")
                                                                                : QStringLiteral("odt");
    QString ziel = a.ziel;
    if (ziel.isEmpty()) {
        const QString ordner = PfadNormieren(a.dokumentordner, true);
        const QString vorschlag =
            DokumentDateiname(ordner, QFileInfo(a.vorlage).completeBaseName(), endung, a.namen, a.jetzt);
        const std::optional<QString> wahl = platform::userInteraction().chooseSaveFile(
            QStringLiteral("Dokument speichern unter..."), ordner + vorschlag,
            QStringLiteral("[*.%1]|*.%1").arg(endung));
        if (!wahl || wahl->trimmed().isEmpty())
            return {};
        ziel = *wahl;
        // The file holds this format whatever the name says.
        if (QFileInfo(ziel).suffix().compare(endung, Qt::CaseInsensitive) != 0)
            ziel += u'.' + endung;
    }
    PlatzhalterEinsetzen(*dokument, a.quellen);
    if (dokument->save(ziel) != OfficeDocument::Error::None) {
        fehler(QStringLiteral("Das Dokument \"%1\" konnte nicht gespeichert werden.").arg(ziel));
        return {};
    }
    return ziel;
}

Platzhalterquellen BriefQuellen(TDM &dm, const Adressatdaten &adressat, const Briefumgebung &u)
{
    Platzhalterquellen q;
    if (IstAuftragsordner(u.dokumentordner))
        q.auftrag = AuftragswerteLesen(Auftragsdatei(u.dokumentordner));
    q.heute = platform::today();
    q.dokumentanrede = adressat.dokumentanrede;
    q.satz = adressat.satz;
    q.absender = SatzKopie(*dm.Table_Absender);
    q.notizseite = u.seite == 10 || u.seite == 11;
    q.notiz = SatzKopie(*dm.TableN);
    q.unter = SatzKopie(*dm.TableU);
    q.anschrift = adressat.anschrift;
    return q;
}

QString BriefSchreiben(TDM &dm, const QString &vorlage, const Adressatdaten &adressat, const Briefumgebung &u,
                       const QString &ziel)
{
    const engine::DataSet &absender = *dm.Table_Absender;
    if ((!absender.isActive() || absender.isEmpty())
        && platform::frage(QStringLiteral("Absendertabelle nicht geöffnet! Abbrechen?"), MessageKind::Confirmation,
                           Button::Cancel | Button::Ignore)
               == Button::Cancel)
        return {};
    if (ziel.isEmpty() && !u.dokumentordner.isEmpty())
        OrdnerSicherstellen(u.dokumentordner);

    Dokumentanfrage a;
    a.vorlage = vorlage;
    a.dokumentordner = u.dokumentordner;
    a.quellen = BriefQuellen(dm, adressat, u);
    a.ziel = ziel;
    a.namen = Dokumentnamen::lesen(AktuelleDatenbank().alleDbEinstellungsDatei);
    a.jetzt = platform::now();
    const QString datei = DokumentErstellen(a);
    if (datei.isEmpty())
        return {};
    const QString text = QStringLiteral("Dokument erstellen: ") + QFileInfo(datei).fileName();
    Protokoll(text);
    if (TDM::JournalEingeschaltet(TDM::JournalArt::Dokument))
        dm.JournalEintrag(text, QFileInfo(datei).absoluteFilePath());
    return datei;
}

QString Standardbrief(TDM &dm, const QString &vorlagenordner, const QString &tv, const QString &dokumentordner)
{
    const engine::DataSet &absender = *dm.Table_Absender;
    const bool privat = absender.isActive() && !absender.isEmpty() && absender.hasField(QStringLiteral("AB_Privat"))
        && absender.asBoolean(QStringLiteral("AB_Privat"));
    return EintragImOrdner(VorlagenQuellordner(vorlagenordner, tv, dokumentordner), Standardbriefname(privat, tv));
}
