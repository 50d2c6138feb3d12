#include "Platzhalter.h"

#include "OfficeDocument.h"

#include <QRegularExpression>

namespace {

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

std::optional<QString> feldWert(const Satzwerte &satz, const QString &name)
{
    if (satz.verfuegbar() && satz.hatFeld(name))
        return satz.feld(name);
    return std::nullopt;
}

// Line `nummer` (from 0) of a text, when the rest of the name is a single digit.
std::optional<QString> zeileVon(const QString &text, const QString &rest)
{
    if (rest.size() != 1 || !rest.at(0).isDigit())
        return std::nullopt;
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    const QStringList zeilen = text.split(umbruch);
    const int nummer = rest.at(0).digitValue();
    if (text.isEmpty() || nummer >= zeilen.size())
        return std::nullopt;
    return zeilen.at(nummer).trimmed();
}

} // namespace

std::optional<QString> PlatzhalterWert(const QString &rohName, const Platzhalterquellen &q)
{
    const QString name = rohName.trimmed();
    if (name.isEmpty())
        return std::nullopt;

    if (q.auftrag) {
        for (const auto &[schluessel, wert] : *q.auftrag) {
            if (schluessel.trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return wert.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(wert.trimmed());
        }
        return std::nullopt;
    }
    if (gleich(name, "datum"))
        return q.heute.toString(QStringLiteral("dd.MM.yyyy"));
    for (const char *anrede : {"pe_dok_anrede", "pe_email_anrede", "brief_anrede", "ansprechpartner"}) {
        if (gleich(name, anrede))
            return q.dokumentanrede;
    }
    if (auto w = feldWert(q.satz, name))
        return w;
    if (auto w = feldWert(q.absender, name))
        return w;
    if (auto w = feldWert(q.notizseite ? q.notiz : q.unter, name))
        return w;
    static const QList<QPair<const char *, const char *>> absenderFelder = {
        {"telefonnummer", "AB_Telefon"}, {"faxnummer", "AB_Fax"}, {"emailadresse", "AB_Email"},
        {"bearbzeichen", "AB_Initialien"}};
    for (const auto &[platzhalter, feld] : absenderFelder) {
        if (gleich(name, platzhalter))
            return q.absender.feld(QLatin1String(feld));
    }
    QString rest = name;
    // "Absenderadresse1" is the sender's line, not line "Absender1" of the address.
    if (name.contains(QStringLiteral("absender"), Qt::CaseInsensitive)) {
        rest.remove(QStringLiteral("absender"), Qt::CaseInsensitive);
        rest.remove(QStringLiteral("adresse"), Qt::CaseInsensitive);
        return zeileVon(q.absender.text(QStringLiteral("AB_Text_Brief")), rest.trimmed());
    }
    if (name.contains(QStringLiteral("adresse"), Qt::CaseInsensitive)) {
        rest.remove(QStringLiteral("adresse"), Qt::CaseInsensitive);
        return zeileVon(q.anschrift, rest.trimmed());
    }
    return std::nullopt;
}

int PlatzhalterEinsetzen(platform::OfficeDocument &dokument, const Platzhalterquellen &quellen)
{
    using platform::PlaceholderKind;
    int gefuellt = 0;
    // LibreOffice names the bookmarks of copied headers "Name Copy 1" or "Name_Copy_1".
    static const QRegularExpression kopie(QStringLiteral("[ _]Copy[ _][0-9]+$"));
    for (const platform::Placeholder &p : dokument.placeholders()) {
        std::optional<QString> wert = PlatzhalterWert(QString(p.name).remove(kopie), quellen);
        if (!wert)
            continue;
        if (p.kind == PlaceholderKind::FormField) {
            // Word's form fields hold at most 255 characters.
            const QString kurz = wert->left(255).trimmed();
            if (kurz.isEmpty() || !dokument.hasBookmark(p.name))
                continue;
            wert = kurz;
        }
        dokument.setValue(p.kind, p.name, *wert);
        ++gefuellt;
    }
    return gefuellt;
}
