#include "MailClient.h"

#include "Process.h"

#include <QFileInfo>

namespace platform {

namespace {

std::function<bool(const MailMessage &)> &ersatz()
{
    static std::function<bool(const MailMessage &)> f;
    return f;
}

QByteArray kodiert(const QString &text, const QByteArray &lassen)
{
    return QUrl::toPercentEncoding(text, lassen);
}

// Recipients stay readable ("@" and the display name's "<>" aside, everything is encoded).
QByteArray empfaenger(const QStringList &liste)
{
    QList<QByteArray> teile;
    for (const QString &adresse : liste) {
        const QString a = adresse.trimmed();
        if (!a.isEmpty())
            teile << kodiert(a, "@");
    }
    return teile.join(',');
}

} // namespace

QUrl mailtoUrl(const MailMessage &message)
{
    QByteArray text = "mailto:" + empfaenger(message.to);
    QList<QByteArray> abfrage;
    auto teil = [&](const char *name, const QByteArray &wert) {
        if (!wert.isEmpty())
            abfrage << QByteArray(name) + '=' + wert;
    };
    teil("subject", kodiert(message.subject, QByteArray()));
    teil("body", kodiert(message.body, QByteArray()));
    teil("cc", empfaenger(message.cc));
    teil("bcc", empfaenger(message.bcc));
    if (!abfrage.isEmpty())
        text += '?' + abfrage.join('&');
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QStringList xdgEmailArguments(const MailMessage &message)
{
    QStringList argumente;
    auto option = [&](const QString &name, const QString &wert) {
        if (!wert.trimmed().isEmpty())
            argumente << name << wert;
    };
    option(QStringLiteral("--subject"), message.subject);
    option(QStringLiteral("--body"), message.body);
    for (const QString &a : message.cc)
        option(QStringLiteral("--cc"), a.trimmed());
    for (const QString &a : message.bcc)
        option(QStringLiteral("--bcc"), a.trimmed());
    for (const QString &datei : message.attachments)
        argumente << QStringLiteral("--attach") << QFileInfo(datei).absoluteFilePath();
    for (const QString &a : message.to) {
        if (!a.trimmed().isEmpty())
            argumente << a.trimmed();
    }
    return argumente;
}

bool composeMail(const MailMessage &message)
{
    if (ersatz())
        return ersatz()(message);
    if (message.attachments.isEmpty())
        return openUrl(mailtoUrl(message));
    return startProgram(QStringLiteral("xdg-email"), xdgEmailArguments(message)).started;
}

void setMailComposer(std::function<bool(const MailMessage &)> composer)
{
    ersatz() = std::move(composer);
}

} // namespace platform
