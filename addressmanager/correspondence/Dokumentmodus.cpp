#include "Dokumentmodus.h"

Dokumentmodustexte Modustexte(Dokumentmodus modus)
{
    switch (modus) {
    case Dokumentmodus::Unpersoenlich:
        return {QStringLiteral("Unpersönl."),
                QStringLiteral("Dokument - unpersönlich|(Standard)-Dokument - unpersönlich an aktuellen Addressinhaber"),
                QStringLiteral("Email - unpersönlich|Email - unpersönlich an aktuellen Addressinhaber")};
    case Dokumentmodus::Persoenlich:
        return {QStringLiteral("Persönl."),
                QStringLiteral("Dokument - persönlich|(Standard)-Dokument - persönlich an aktuellen Addressinhaber"),
                QStringLiteral("Email - persönlich|Email - persönlich an aktuellen Addressinhaber")};
    case Dokumentmodus::PersoenlichZuHaenden:
        break;
    }
    return {QStringLiteral("Persönl. z.Hd."),
            QStringLiteral("Dokument - persönlich z.Hd.|(Standard)-Dokument - persönlich zu Händen an aktuellen "
                           "Addressinhaber"),
            QStringLiteral("Email - persönlich|Email - persönlich aktuellen an Addressinhaber")};
}
