#include "Dokumentdateiname.h"

#include "IniFile.h"
#include "M_Operation.h"

#include <QFileInfo>

Dokumentnamen Dokumentnamen::lesen(const QString &allDbEinstellungen)
{
    Dokumentnamen n;
    if (allDbEinstellungen.isEmpty())
        return n;
    const platform::IniFile ini(allDbEinstellungen);
    const QString abschnitt = QStringLiteral("Dokumente");
    n.zeit = ini.readString(abschnitt, QStringLiteral("cbDoc_Datei_Zeit"));
    n.zeichen1 = ini.readString(abschnitt, QStringLiteral("cbDoc_Datei_Zeichen1"));
    n.zeichen2 = ini.readString(abschnitt, QStringLiteral("cbDoc_Datei_Zeichen2"), n.zeichen2);
    n.suffix = qBound(0, ini.readInteger(abschnitt, QStringLiteral("cbDoc_Datei_Suffix"), 0), 10);
    return n;
}

QString DatumsformatAnwenden(const QString &format, const QDateTime &zeit)
{
    struct Teil {
        const char *muster;
        QString (*wert)(const QDateTime &);
    };
    static const Teil teile[] = {
        {"yyyy", [](const QDateTime &z) { return QString::number(z.date().year()).rightJustified(4, u'0'); }},
        {"yy", [](const QDateTime &z) { return QString::number(z.date().year() % 100).rightJustified(2, u'0'); }},
        {"mm", [](const QDateTime &z) { return QString::number(z.date().month()).rightJustified(2, u'0'); }},
        {"dd", [](const QDateTime &z) { return QString::number(z.date().day()).rightJustified(2, u'0'); }},
        {"hh", [](const QDateTime &z) { return QString::number(z.time().hour()).rightJustified(2, u'0'); }},
        {"nn", [](const QDateTime &z) { return QString::number(z.time().minute()).rightJustified(2, u'0'); }},
        {"ss", [](const QDateTime &z) { return QString::number(z.time().second()).rightJustified(2, u'0'); }},
        {"m", [](const QDateTime &z) { return QString::number(z.date().month()); }},
        {"d", [](const QDateTime &z) { return QString::number(z.date().day()); }},
        {"h", [](const QDateTime &z) { return QString::number(z.time().hour()); }},
        {"n", [](const QDateTime &z) { return QString::number(z.time().minute()); }},
        {"s", [](const QDateTime &z) { return QString::number(z.time().second()); }},
    };
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype ende = format.indexOf(c, i + 1);
            const qsizetype bis = ende < 0 ? format.size() : ende;
            text += format.mid(i + 1, bis - i - 1);
            i = bis + 1;
            continue;
        }
        bool gefunden = false;
        for (const Teil &t : teile) {
            const QLatin1StringView muster(t.muster);
            if (format.mid(i, muster.size()).compare(muster, Qt::CaseInsensitive) == 0) {
                text += t.wert(zeit);
                i += muster.size();
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            text += c;
            ++i;
        }
    }
    return text;
}

QString DokumentDateiname(const QString &ordner, const QString &basis, const QString &endung,
                          const Dokumentnamen &namen, const QDateTime &jetzt)
{
    QString ext = endung;
    if (!ext.startsWith(u'.'))
        ext.prepend(u'.');
    const QString o = PfadNormieren(ordner, true);
    OrdnerSicherstellen(o);
    const QString zeit = namen.zeit.isEmpty() ? QString() : DatumsformatAnwenden(namen.zeit, jetzt);
    QString stamm = SonderzeichenErsetzen((namen.zeichen1 + zeit + basis + namen.zeichen2).trimmed(),
                                          QStringLiteral(" "), false);
    while (stamm.contains(QStringLiteral("__")))
        stamm.replace(QStringLiteral("__"), QStringLiteral("_"));
    QString zaehler;
    for (qint64 i = 1;; ++i) {
        zaehler = Nullformat(namen.suffix, i);
        if (!QFileInfo::exists(o + stamm + zaehler + ext))
            break;
    }
    return SonderzeichenErsetzen(stamm + zaehler + ext, QStringLiteral(" "), false);
}
