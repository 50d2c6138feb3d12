#include "Adressatdaten.h"

#include "DM1.h"
#include "DataSet.h"
#include "M_Briefe.h"
#include "M_Email.h"
#include "M_Operation.h"
#include "SatzKopie.h"

Adressatdaten AdressatAusDatensatz(TDM &dm, int seite, Dokumentmodus modus)
{
    Adressatdaten a;
    const bool linkseite = seite >= 3 && seite <= 8;
    const Satzwerte link = linkseite ? SatzKopie(*dm.TableA) : Satzwerte();
    a.link = link.verfuegbar();
    a.satz = a.link ? link : SatzKopie(*dm.Table1);
    const QString name = AnschriftName(a.satz);
    const QString block = Anschriftblock(a.satz);
    a.anschrift = name.isEmpty() ? block : block.isEmpty() ? name : name + QStringLiteral("\r\n") + block;

    const QString unpersoenlich =
        BenutzerWertLesen(QStringLiteral("TextUnPers"), QStringLiteral("Sehr geehrte Damen und Herren"));
    a.dokumentanrede = unpersoenlich;
    a.emailanrede = unpersoenlich;
    if (modus != Dokumentmodus::Unpersoenlich) {
        const QString dok = a.satz.feld(QStringLiteral("PE_Dok_Anrede"));
        if (!dok.isEmpty())
            a.dokumentanrede = dok;
        const QString mail = a.satz.feld(QStringLiteral("PE_Email_Anrede"));
        a.emailanrede = mail.isEmpty() ? a.dokumentanrede : mail;
    }
    a.email = EmailEmpfaenger(FeldMitErsatz(a.satz, QStringLiteral("Email")), a.satz,
                              Emaileinstellungen::lesen().thunderbird);
    return a;
}
