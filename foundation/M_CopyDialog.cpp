#include "M_CopyDialog.h"

#include "M_DateiOperation.h"
#include "M_Operation.h"

#include <UserInteraction.h>

namespace {

// Without a window: the standard buttons stand in for the dialog's own.
class StandardKopierFrage : public KopierFrage
{
public:
    KopierWahl frage(const QString &titel, const QString &text) override
    {
        using platform::Button;
        const Button antwort = platform::userInteraction().message(
            text, platform::MessageKind::Confirmation, Button::Yes | Button::No | Button::Cancel,
            titel);
        if (antwort == Button::Yes)
            return KopierWahl::Kopieren;
        if (antwort == Button::No)
            return KopierWahl::Verschieben;
        return KopierWahl::Abbrechen;
    }
};

StandardKopierFrage g_standard;
KopierFrage *g_frage = nullptr;

} // namespace

KopierFrage &kopierFrage()
{
    return g_frage ? *g_frage : g_standard;
}

void setKopierFrage(KopierFrage *frage)
{
    g_frage = frage;
}

QString KopierenOderVerschiebenText(const QString &zielOrdner)
{
    return QStringLiteral("Möchten Sie die Dateien nach\n") + zielOrdner
        + QStringLiteral("\nkopieren oder verschieben?");
}

KopierWahl KopierenOderVerschieben(const QString &zielOrdner, const QString &text,
                                   bool *ausgefuehrt)
{
    bool ok = false;
    FensterNachVorne();
    const QString frageText = text.isEmpty() ? KopierenOderVerschiebenText(zielOrdner) : text;
    const KopierWahl wahl = kopierFrage().frage(QStringLiteral("Bestätigung"), frageText);
    switch (wahl) {
    case KopierWahl::Kopieren:
        ok = DateiOperation(zielOrdner, QStringLiteral("COPY"));
        break;
    case KopierWahl::Verschieben:
        ok = DateiOperation(zielOrdner, QStringLiteral("MOVE"));
        break;
    case KopierWahl::Abbrechen:
        // The file operation empties the list itself; without one, closing the dialog does.
        DateiListeNeu(QString());
        break;
    }
    if (ausgefuehrt)
        *ausgefuehrt = ok;
    return wahl;
}
