#include "Emailbefehle.h"

#include "DM1.h"
#include "DataSet.h"
#include "EngineError.h"
#include "M_Export.h"
#include "M_LogDatei.h"
#include "MailClient.h"
#include "SatzKopie.h"

#include <QFileInfo>

namespace {

QString kennung(TDM &dm)
{
    return SatzKopie(*dm.Table_Absender).feld(QStringLiteral("AB_Kennung"));
}

} // namespace

bool EmailStarten(TDM &dm, const QString &adresse, const QString &emailanrede)
{
    const QString a = adresse.trimmed();
    if (a.isEmpty())
        return false;
    const Emaileinstellungen e = Emaileinstellungen::lesen();
    if (!platform::composeMail(EmailNachricht({a}, emailanrede, SatzKopie(*dm.Table_Absender), e)))
        return false;
    const QString text = EmailProtokolltext(a);
    Protokoll(text);
    if (TDM::JournalEingeschaltet(TDM::JournalArt::Email))
        dm.JournalEintrag(text + QStringLiteral(" (") + kennung(dm) + u')');
    return true;
}

int SerienEmailStarten(TDM &dm, const QStringList &adressenJeSatz, int n, const QString &emailanrede)
{
    const QList<QStringList> nachrichten = SerienEmpfaenger(adressenJeSatz, n);
    if (nachrichten.isEmpty())
        return 0;
    Protokoll(QStringLiteral("Serien-Email    "));
    const Emaileinstellungen e = Emaileinstellungen::lesen();
    const Satzwerte absender = SatzKopie(*dm.Table_Absender);
    int gestartet = 0;
    for (const QStringList &empfaenger : nachrichten) {
        if (platform::composeMail(SerienNachricht(empfaenger, emailanrede, absender, e)))
            ++gestartet;
    }
    return gestartet;
}

bool EmailMitAnhangStarten(TDM &dm, const QString &adresse, const QString &emailanrede, const QStringList &dateien)
{
    if (adresse.trimmed().isEmpty() || dateien.isEmpty())
        return false;
    const Emaileinstellungen e = Emaileinstellungen::lesen();
    if (!platform::composeMail(AnhangNachricht(adresse, emailanrede, SatzKopie(*dm.Table_Absender), dateien, e)))
        return false;
    const QString text = QStringLiteral("Email mit Dateianhang: ") + adresse.trimmed() + QStringLiteral(" (")
        + kennung(dm) + u')';
    Protokoll(text);
    if (TDM::JournalEingeschaltet(TDM::JournalArt::Email)) {
        QStringList namen;
        for (const QString &d : dateien)
            namen << QFileInfo(d).fileName();
        dm.JournalEintrag(text, namen.join(u'\n'));
    }
    return true;
}

QStringList Spaltenwerte(const QString &tabellenDatei, const QString &feld)
{
    QStringList werte;
    try {
        engine::DataSet ds(QFileInfo(tabellenDatei).absolutePath() + u'/', QFileInfo(tabellenDatei).fileName());
        ds.setReadOnly(true);
        ds.open();
        if (!ds.hasField(feld))
            return werte;
        for (ds.first(); !ds.eof(); ds.next())
            werte << ds.asString(feld);
    } catch (const engine::EngineError &) {
    }
    return werte;
}

int SerienEmailDerListe(TDM &dm, const QString &feld, int n, const QString &emailanrede, const QString &arbeitstabelle)
{
    if (ListenExport(dm, arbeitstabelle, false) <= 0)
        return 0;
    return SerienEmailStarten(dm, Spaltenwerte(arbeitstabelle, feld), n, emailanrede);
}
