#include "M_Email.h"

#include "M_Briefe.h"
#include "M_Operation.h"

#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool schalter(const char *name, bool vorgabe)
{
    return BenutzerWertLesen(QLatin1String(name), vorgabe ? QStringLiteral("J") : QStringLiteral("N"))
               .trimmed()
               .compare(QStringLiteral("J"), Qt::CaseInsensitive)
        == 0;
}

QString zeilen(const QString &text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r"));
    return QString(text).replace(umbruch, QStringLiteral("\n"));
}

QString textMitSignatur(const QString &anfang, const Satzwerte &absender, const Emaileinstellungen &e)
{
    return e.text ? anfang + QStringLiteral("\n\n\n") + zeilen(absender.text(QStringLiteral("AB_Text_Email")))
                  : anfang;
}

QString anredeText(const QString &emailanrede, const Emaileinstellungen &e)
{
    if (!e.anrede)
        return {};
    const QString a = emailanrede.trimmed();
    return (!a.isEmpty() && e.komma) ? a + QStringLiteral(", ") : a;
}

} // namespace

Emaileinstellungen Emaileinstellungen::lesen()
{
    Emaileinstellungen e;
    e.betreff = schalter("Email_Vorgabe_Subject", true);
    e.anrede = schalter("Email_Vorgabe_PE_Anrede", true);
    e.komma = schalter("Email_Vorgabe_PE_Anrede_Komma", true);
    e.text = schalter("Email_Vorgabe_body", true);
    e.thunderbird = schalter("Email_Thunderbird", false);
    bool ok = false;
    const int n = BenutzerWertLesen(QStringLiteral("SerienEmailanzahl"), QStringLiteral("25")).trimmed().toInt(&ok);
    e.serienAnzahl = ok && n > 1 ? n : 25;
    return e;
}

QString EmailEmpfaenger(const QString &adresse, const Satzwerte &satz, bool thunderbird)
{
    const QString a = adresse.trimmed();
    if (a.isEmpty() || !thunderbird)
        return a;
    return (NamensText(QStringLiteral("THUNDERBIRD"), satz) + QStringLiteral(" <") + a + u'>').trimmed();
}

platform::MailMessage EmailNachricht(const QStringList &an, const QString &emailanrede, const Satzwerte &absender,
                                     const Emaileinstellungen &e)
{
    platform::MailMessage m;
    for (const QString &a : an) {
        if (!a.trimmed().isEmpty())
            m.to << a.trimmed();
    }
    if (e.betreff)
        m.subject = absender.feld(QStringLiteral("AB_Kennung"));
    if (e.anrede || e.text)
        m.body = textMitSignatur(anredeText(emailanrede, e), absender, e);
    return m;
}

platform::MailMessage SerienNachricht(const QStringList &empfaenger, const QString &emailanrede,
                                      const Satzwerte &absender, const Emaileinstellungen &e)
{
    platform::MailMessage m = EmailNachricht({}, emailanrede, absender, e);
    for (const QString &a : empfaenger) {
        if (!a.trimmed().isEmpty())
            m.bcc << a.trimmed();
    }
    return m;
}

platform::MailMessage AnhangNachricht(const QString &adresse, const QString &emailanrede, const Satzwerte &absender,
                                      const QStringList &dateien, const Emaileinstellungen &e)
{
    platform::MailMessage m;
    m.to = QStringList{adresse.trimmed()};
    m.subject = absender.feld(QStringLiteral("AB_Kennung"));
    m.attachments = dateien;
    if (e.text) {
        QStringList namen;
        for (const QString &d : dateien)
            namen << QFileInfo(d).fileName();
        m.body = emailanrede.trimmed() + QStringLiteral("\n\n") + namen.join(u'\n') + u'\n'
            + zeilen(absender.text(QStringLiteral("AB_Text_Email")));
    }
    return m;
}

QString EmailProtokolltext(const QString &adresse)
{
    return QStringLiteral("Email: ") + adresse.trimmed();
}

QList<QStringList> SerienEmpfaenger(const QStringList &adressenJeSatz, int n)
{
    QList<QStringList> nachrichten;
    QStringList sammlung;
    auto abschicken = [&] {
        if (!sammlung.isEmpty())
            nachrichten << sammlung;
        sammlung.clear();
    };
    for (qsizetype i = 0; i < adressenJeSatz.size(); ++i) {
        // A field may hold several addresses separated by ";" or ",".
        static const QRegularExpression trenner(QStringLiteral("[;,]"));
        for (const QString &a : adressenJeSatz.at(i).split(trenner, Qt::SkipEmptyParts)) {
            if (!a.trimmed().isEmpty())
                sammlung << a.trimmed();
        }
        if (n > 0 && (i + 1) % n == 0)
            abschicken();
    }
    abschicken();
    return nachrichten;
}

QStringList EmailVorschlaege(const Vorschlagsdaten &d, const QStringList &anbieter)
{
    const QString vorname = d.vorname.trimmed().toLower();
    const QString name = d.name.trimmed().toLower();
    QString domain = d.internet.trimmed().toLower();
    // The web address without its scheme, "www." and path is the mail domain.
    static const QRegularExpression schema(QStringLiteral("^[a-z]+://"));
    domain.remove(schema);
    if (domain.startsWith(QLatin1String("www.")))
        domain.remove(0, 4);
    domain = domain.section(u'/', 0, 0);
    if (!domain.isEmpty())
        domain.prepend(u'@');
    else if (d.firma && !name.isEmpty())
        domain = u'@' + name + QStringLiteral(".de");

    QStringList v;
    const QString initialeV = vorname.left(1);
    const QString initialeN = name.left(1);
    if (!domain.isEmpty()) {
        if (!d.firma && !vorname.isEmpty() && !name.isEmpty() && !d.linkseite) {
            v << initialeV + u'.' + initialeN + domain << initialeV + u'.' + name + domain
              << vorname + u'.' + name + domain;
        }
        for (const char *vorne : {"info", "mail", "service", "kontakt", "epost"})
            v << QLatin1String(vorne) + domain;
    }
    QStringList sortiert = anbieter;
    std::sort(sortiert.begin(), sortiert.end());
    if (!d.firma && !vorname.isEmpty()) {
        for (const QString &form : {initialeV + u'.' + name, vorname + u'.' + name}) {
            for (const QString &a : sortiert)
                v << form + a;
        }
        for (const QString &a : sortiert)
            v << name + a;
    }
    QStringList ergebnis;
    for (const QString &s : v) {
        const QString sauber = UmlauteErsetzen(QString(s).remove(u' '));
        if (!ergebnis.contains(sauber))
            ergebnis << sauber;
    }
    return ergebnis;
}

QStringList EmailAnbieter(const QString &nachschlageordner)
{
    QStringList anbieter;
    const std::optional<QString> text =
        platform::readTextFile(PfadNormieren(nachschlageordner, true) + QStringLiteral("N_Emailanhang.txt"));
    if (text) {
        for (const QString &zeile : platform::textLines(*text)) {
            const QString z = zeile.trimmed();
            if (z.startsWith(u'@') && z.size() > 1)
                anbieter << z;
        }
    }
    if (anbieter.isEmpty())
        anbieter << QStringLiteral("@gmx.de");
    return anbieter;
}
