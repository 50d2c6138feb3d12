#include "Codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QString umsetzenZeichen(QChar zeichen, const char *von, const char *nach)
{
    QStringEncoder encoder(von, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(nach, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QString(zeichen));
    if (encoder.hasError() || bytes.size() != 1)
        return QString(zeichen);
    const QString ergebnis = decoder.decode(bytes);
    if (decoder.hasError() || ergebnis.size() != 1)
        return QString(zeichen);
    return ergebnis;
}

} // namespace

QString CodepageUmsetzen(const QString &text, OemRichtung richtung)
{
    const char *von = richtung == OemRichtung::OemNachAnsi ? "Windows-1252" : "IBM850";
    const char *nach = richtung == OemRichtung::OemNachAnsi ? "IBM850" : "Windows-1252";
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar zeichen : text)
        ergebnis += zeichen.unicode() < 0x80 ? QString(zeichen) : umsetzenZeichen(zeichen, von, nach);
    return ergebnis;
}
