#include "GruppeFormat.h"

#include <QRegularExpression>

namespace {

QString transliteriert(QString text)
{
    static const std::pair<QChar, const char *> ersatz[] = {
        {QChar(0x00DC), "Ue"}, {QChar(0x00FC), "ue"}, {QChar(0x00C4), "Ae"},
        {QChar(0x00E4), "ae"}, {QChar(0x00D6), "Oe"}, {QChar(0x00F6), "oe"},
        {QChar(0x00DF), "ss"}, {QChar(0x20AC), "EURO"},
    };
    for (const auto &[zeichen, text2] : ersatz)
        text.replace(zeichen, QLatin1String(text2));
    return text;
}

} // namespace

QString GruppeNormieren(const QString &gruppe)
{
    QString text = transliteriert(gruppe);
    text.remove(QLatin1Char('|'));
    static const QRegularExpression trenner(QStringLiteral("[\\s;]+"));
    // Every run of blanks and semicolons is one separator.
    const QStringList namen = text.split(trenner, Qt::SkipEmptyParts);
    if (namen.isEmpty())
        return QString();
    return namen.join(QStringLiteral("; ")) + QLatin1Char(';');
}
