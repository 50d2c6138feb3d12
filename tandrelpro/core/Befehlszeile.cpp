#include "Befehlszeile.h"

Befehlszeile BefehlszeileLesen(const QStringList &argumente)
{
    Befehlszeile b;
    int pfade = 0;
    for (const QString &argument : argumente) {
        const QString s = argument.trimmed().toUpper();
        if (s == u"/FTP")
            b.ftp = true;
        else if (s == u"/V")
            b.nurVorhandene = true;
        else if (s == u"/D")
            b.loeschweitergabe = true;
        else if (s == u"/U")
            b.untertabellen = true;
        else if (s == u"/B")
            b.bereinigen = true;
        else if (s == u"/1" || s == u"/2" || s == u"/3") {
            if (b.lauf == 0)
                b.lauf = s.at(1).digitValue();
        } else if (s == u"/Z")
            b.zurueckkopieren = true;
        else if (s == u"/S")
            b.adressprogramm = true;
        else if (!s.isEmpty()) {
            QString pfad = argument.trimmed();
            if (pfad.size() >= 2 && pfad.startsWith(QLatin1Char('"')) && pfad.endsWith(QLatin1Char('"')))
                pfad = pfad.mid(1, pfad.size() - 2);
            if (pfade == 0)
                b.datenbank1 = pfad;
            else if (pfade == 1)
                b.datenbank2 = pfad;
            ++pfade;
        }
    }
    return b;
}
