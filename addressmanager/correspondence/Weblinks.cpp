#include "Weblinks.h"

#include "M_Operation.h"
#include "UserInteraction.h"

#include <QUrl>

bool LinkOhnePasswortOeffnen(const QString &link)
{
    const QString text = link.trimmed();
    QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && !url.scheme().isEmpty() && !url.password().isEmpty()) {
        url.setPassword(QString());
        LinkOeffnen(url.toString());
        platform::meldung(QStringLiteral("Die Adresse wurde ohne das darin gespeicherte Passwort geöffnet: andere "
                                         "Benutzer dieses Rechners können die Adressen laufender Programme sehen. "
                                         "Geben Sie das Passwort ein, wenn danach gefragt wird."));
        return true;
    }
    LinkOeffnen(text);
    return false;
}

QString Linkvorgabe(const QString &feldname)
{
    return feldname.contains(QStringLiteral("FTP_"), Qt::CaseInsensitive) ? QStringLiteral("ftp://www.")
                                                                           : QStringLiteral("http://www.");
}
