#include "SqlTranslator.h"
#include "Startparameter.h"

#include <QRegularExpression>

#include <optional>

namespace {

// "/" at the start or after a blank, a switch name, then "=", a blank or the end.
const QRegularExpression &schalterAnfang()
{
    static const QRegularExpression re(QStringLiteral("(?:^|(?<=\\s))/([A-Za-z]+)(?==|\\s|$)"));
    return re;
}

QString ohneAnfuehrungszeichen(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}

std::optional<Startschalter::Art> schalterArt(const QString &name, bool mitWert)
{
    if (name == QLatin1String("z"))
        return Startschalter::Art::Zwischenablage;
    if (!mitWert)
        return std::nullopt;
    if (name == QLatin1String("id"))
        return Startschalter::Art::Identifikation;
    if (name == QLatin1String("na"))
        return Startschalter::Art::Name;
    if (name == QLatin1String("te"))
        return Startschalter::Art::Termin;
    if (name == QLatin1String("su"))
        return Startschalter::Art::Schnellsuche;
    return std::nullopt;
}

} // namespace

Startbefehl StartbefehlZerlegen(const QString &befehlszeile)
{
    Startbefehl befehl;
    const QString text = befehlszeile.trimmed();
    QList<QRegularExpressionMatch> treffer;
    for (auto it = schalterAnfang().globalMatch(text); it.hasNext();)
        treffer.append(it.next());

    const qsizetype ende = treffer.isEmpty() ? text.size() : treffer.first().capturedStart();
    befehl.pfad = ohneAnfuehrungszeichen(text.left(ende));

    for (int i = 0; i < treffer.size(); ++i) {
        const QRegularExpressionMatch &m = treffer.at(i);
        const qsizetype bis = i + 1 < treffer.size() ? treffer.at(i + 1).capturedStart() : text.size();
        const QString rest = text.mid(m.capturedEnd(), bis - m.capturedEnd());
        const bool mitWert = rest.startsWith(QLatin1Char('='));
        const auto art = schalterArt(m.captured(1).toLower(), mitWert);
        if (!art)
            continue;
        befehl.schalter.append({*art, (mitWert ? rest.mid(1) : QString()).trimmed().toLower()});
    }
    return befehl;
}

QString ZwischenablageSuchtext(const QString &zwischenablage)
{
    static const QStringList titel = {
        QStringLiteral("herr"), QStringLiteral("frau"), QStringLiteral("frl."),
        QStringLiteral("fam."), QStringLiteral("dr."), QStringLiteral("prof."),
        QStringLiteral("prof.dr."), QStringLiteral("dipl.ing."), QStringLiteral("ing."),
    };
    QString text = zwischenablage.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString erstesWort = blank < 0 ? text : text.left(blank);
    if (titel.contains(erstesWort.toLower()))
        text = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    const qsizetype naechstes = text.indexOf(QLatin1Char(' '));
    if (naechstes >= 0)
        text = text.mid(naechstes + 1).trimmed();
    return text.toLower();
}

QString SqlTextLiteral(const QString &text)
{
    return engine::dialectStringLiteral(text);
}

QString ErgebnislistenSql(const QString &haupttabelle, const QString &bedingung)
{
    return QStringLiteral("SELECT H.ID_0, H.Suchfeld, H.Filtertyp, H.Satztyp FROM ")
        + SqlTextLiteral(haupttabelle) + QStringLiteral(" H WHERE ") + bedingung
        + QStringLiteral(" AND (H.Satztyp > \"#\") ORDER BY H.Suchfeld");
}

QString SchalterSql(const QString &haupttabelle, const Startschalter &schalter, const QString &zwischenablage)
{
    auto enthaelt = [&](const QString &text) {
        return ErgebnislistenSql(haupttabelle, QStringLiteral("(lower(H.Suchfeld) LIKE ")
                                                   + SqlTextLiteral(QLatin1Char('%') + text + QLatin1Char('%'))
                                                   + QLatin1Char(')'));
    };
    switch (schalter.art) {
    case Startschalter::Art::Zwischenablage:
        return enthaelt(ZwischenablageSuchtext(zwischenablage));
    case Startschalter::Art::Name:
        return enthaelt(schalter.wert);
    case Startschalter::Art::Identifikation:
        return ErgebnislistenSql(haupttabelle, QStringLiteral("(H.ID_0 = ") + SqlTextLiteral(schalter.wert)
                                                   + QLatin1Char(')'));
    case Startschalter::Art::Termin:
    case Startschalter::Art::Schnellsuche:
        break;
    }
    return {};
}

QDate TerminDatum(const QString &text)
{
    const QString t = text.trimmed();
    for (const QString &format : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        const QDate tag = QDate::fromString(t, format);
        if (tag.isValid())
            return tag;
    }
    const QDate kurz = QDate::fromString(t, QStringLiteral("dd.MM.yy"));
    return kurz.isValid() ? kurz.addYears(100) : QDate();
}
