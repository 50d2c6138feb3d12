#include "Umschlageinstellungen.h"

#include "Formatvorgabe.h"

#include <M_Operation.h>
#include <SettingsStore.h>

using platform::SettingsStore;

namespace {

QString abschnitt(const QString &schluessel, const char *name)
{
    return schluessel + QLatin1Char('\\') + QLatin1String(name);
}

bool wahr(const QString &text, bool vorgabe)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("j"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("n"))
        return false;
    return vorgabe;
}

int zahl(const QString &text, int vorgabe)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : vorgabe;
}

} // namespace

QString StandardLogoDatei()
{
    return SpezialOrdner(QStringLiteral("AP2"), 3) + QStringLiteral("Logo/logo.bmp");
}

Umschlageinstellungen::Umschlageinstellungen()
    : briefVorgabe(UmschlagVorgabeName())
    , etikettVorgabe(EtikettVorgabeName())
{
}

Umschlageinstellungen Umschlageinstellungen::lesen(const QString &schluessel)
{
    Umschlageinstellungen e;
    const QString brief = abschnitt(schluessel, "Brief");
    auto text = [&](const char *name, const QString &vorgabe) {
        return SettingsStore::readString(brief, QLatin1String(name), vorgabe);
    };
    e.briefVorgabe = text("Vorgabe", e.briefVorgabe);
    e.etikettVorgabe = SettingsStore::readString(abschnitt(schluessel, "Etikett"), QStringLiteral("Vorgabe"),
                                                 e.etikettVorgabe);
    e.logo = text("Logo", StandardLogoDatei());
    e.logoB = zahl(text("LogoB", QString()), e.logoB);
    e.logoH = zahl(text("LogoH", QString()), e.logoH);
    e.grAbs = zahl(text("GrAbs", QString()), e.grAbs);
    e.grAnschr = zahl(text("GrAnschr", QString()), e.grAnschr);
    e.schrift = text("Font", e.schrift);
    for (int i = 0; i < 5; ++i)
        e.cb[i] = wahr(SettingsStore::readString(brief, QStringLiteral("CB%1").arg(i + 1)), e.cb[i]);
    // CB5 is also the settings dialog's "Briefabsenderzeile umbrechen": the shared user value,
    // once written, wins over the dialog's own copy.
    e.cb[4] = wahr(BenutzerWertLesen(QStringLiteral("Brief_Absender_umbrechen")), e.cb[4]);
    for (int i = 0; i < 4; ++i)
        e.rb[i] = wahr(SettingsStore::readString(brief, QStringLiteral("RB%1").arg(i + 1)), e.rb[i]);
    for (int i = 0; i < 4; ++i)
        e.drucker[i] = SettingsStore::readString(abschnitt(schluessel, "Drucker"), QString::number(i));
    return e;
}

void Umschlageinstellungen::speichern(const QString &schluessel) const
{
    const QString brief = abschnitt(schluessel, "Brief");
    auto schreiben = [&](const QString &name, const QString &wert) { SettingsStore::writeString(brief, name, wert); };
    schreiben(QStringLiteral("Vorgabe"), briefVorgabe);
    SettingsStore::writeString(abschnitt(schluessel, "Etikett"), QStringLiteral("Vorgabe"), etikettVorgabe);
    schreiben(QStringLiteral("Logo"), logo);
    schreiben(QStringLiteral("LogoB"), QString::number(logoB));
    schreiben(QStringLiteral("LogoH"), QString::number(logoH));
    schreiben(QStringLiteral("GrAbs"), QString::number(grAbs));
    schreiben(QStringLiteral("GrAnschr"), QString::number(grAnschr));
    schreiben(QStringLiteral("Font"), schrift);
    for (int i = 0; i < 5; ++i)
        schreiben(QStringLiteral("CB%1").arg(i + 1), cb[i] ? QStringLiteral("1") : QStringLiteral("0"));
    BenutzerWertSchreiben(QStringLiteral("Brief_Absender_umbrechen"), cb[4] ? QStringLiteral("J") : QStringLiteral("N"));
    for (int i = 0; i < 4; ++i)
        schreiben(QStringLiteral("RB%1").arg(i + 1), rb[i] ? QStringLiteral("1") : QStringLiteral("0"));
}

void Umschlageinstellungen::vorgabeSpeichern(const QString &schluessel, bool etikett, const QString &name)
{
    SettingsStore::writeString(abschnitt(schluessel, etikett ? "Etikett" : "Brief"), QStringLiteral("Vorgabe"), name);
}

void Umschlageinstellungen::druckerSpeichern(const QString &schluessel, int reiter, const QString &drucker)
{
    SettingsStore::writeString(abschnitt(schluessel, "Drucker"), QString::number(reiter), drucker);
}
