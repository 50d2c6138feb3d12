#include "M_Operation.h"

namespace {

void ersetzenBisKeins(QString &text, const QString &von, const QString &nach)
{
    while (text.contains(von))
        text.replace(von, nach);
}

void klammernAusgleichen(QString &t)
{
    const qsizetype auf = t.indexOf(u'(');
    const qsizetype zu = t.indexOf(u')');
    if (auf >= 0 && zu >= 0 && zu < auf)
        t.remove(zu, 1);
    while (t.contains(u'(') && !t.contains(u')'))
        t.remove(t.indexOf(u'('), 1);
    while (t.contains(u')') && !t.contains(u'('))
        t.remove(t.indexOf(u')'), 1);
}

QString nurErlaubte(const QString &t)
{
    static const QString erlaubt = QStringLiteral(" ()+-/\\0123456789");
    QString out;
    for (const QChar c : t)
        if (erlaubt.contains(c))
            out += c;
    return out;
}

void vorwahlPlus(QString &t)
{
    if (t.size() > 2 && t.startsWith(u'+') && t.contains(QStringLiteral("+00")))
        t.replace(t.indexOf(QStringLiteral("+00")), 3, QStringLiteral("+"));
    if (t.size() > 1 && t.startsWith(QStringLiteral("00")))
        t.replace(0, 2, QStringLiteral("+"));
}

// A blank before every inner "(" and after every inner ")".
void klammernAbsetzen(QString &t)
{
    for (qsizetype i = t.size() - 1; i > 0; --i)
        if (t.at(i) == u'(' && t.at(i - 1) != u' ')
            t.insert(i, u' ');
    for (qsizetype i = t.size() - 2; i >= 0; --i)
        if (t.at(i) == u')' && t.at(i + 1) != u' ')
            t.insert(i + 1, u' ');
}

void trennerVereinheitlichen(QString &t)
{
    ersetzenBisKeins(t, QStringLiteral("(("), QStringLiteral("("));
    ersetzenBisKeins(t, QStringLiteral("))"), QStringLiteral(")"));
    ersetzenBisKeins(t, QStringLiteral("//"), QStringLiteral("/"));
    ersetzenBisKeins(t, QStringLiteral("\\\\"), QStringLiteral("\\"));
    t.replace(u'/', u'-');
    t.replace(u'\\', u'-');
    ersetzenBisKeins(t, QStringLiteral("--"), QStringLiteral("-"));
    ersetzenBisKeins(t, QStringLiteral(" -"), QStringLiteral("-"));
    ersetzenBisKeins(t, QStringLiteral("- "), QStringLiteral("-"));
    ersetzenBisKeins(t, QStringLiteral(")-"), QStringLiteral(") "));
    ersetzenBisKeins(t, QStringLiteral("-("), QStringLiteral(" ("));
    ersetzenBisKeins(t, QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

QString TelefonnummerFormatieren(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    klammernAusgleichen(t);
    ersetzenBisKeins(t, QStringLiteral("  "), QStringLiteral(" "));
    t = nurErlaubte(t);
    t.replace(QStringLiteral("(0)"), QStringLiteral("0"));
    t = t.trimmed();
    vorwahlPlus(t);
    klammernAbsetzen(t);
    while (t.startsWith(u'-'))
        t.remove(0, 1);
    trennerVereinheitlichen(t);
    t = t.trimmed();
    if (t.size() > 5 && !t.startsWith(u'+') && !t.startsWith(u'0') && !t.startsWith(u'('))
        t.prepend(u'0');
    return t.trimmed();
}

bool IstTelefonfeld(const QString &feldname)
{
    static const QStringList teile = {
        QStringLiteral("telefon"), QStringLiteral("fax"),      QStringLiteral("handy"),
        QStringLiteral("telex"),   QStringLiteral("funkruf"),  QStringLiteral("pager"),
        QStringLiteral("zentrale"), QStringLiteral("hotline"), QStringLiteral("isdn_nr")};
    const QString name = feldname.toLower();
    return std::any_of(teile.begin(), teile.end(),
                       [&](const QString &teil) { return name.contains(teil); });
}
