#include "M_Umwandlung.h"


namespace {

using Art = Umwandlungsaktion::Art;

Umwandlungsaktion hinzu(const QString &feld, const QString &typ)
{
    return {Art::Hinzufuegen, feld, typ, {}};
}

Umwandlungsaktion weg(const QString &feld, const QString &alterTyp)
{
    return {Art::Entfernen, feld, alterTyp, {}};
}

Umwandlungsaktion kopie(const QString &quelle, const QString &feld)
{
    return {Art::Kopieren, feld, {}, quelle};
}

Umwandlungsaktion falsch(const QString &feld)
{
    return {Art::AufFalsch, feld, {}, {}};
}

Umwandlungsaktion leerFalsch(const QString &feld)
{
    return {Art::LeerAufFalsch, feld, {}, {}};
}

QString felderMeldung(const QString &felder)
{
    return QStringLiteral("Ihrer Merulin-Datenbank werden die Felder \"%1\" hinzugefügt! ").arg(felder);
}

QList<Umwandlungsschritt> baueSchritte()
{
    const QString logisch = QStringLiteral("BOOLEAN");
    auto text = [](int n) { return QStringLiteral("CHAR(%1)").arg(n); };
    QList<Umwandlungsschritt> s;

    s.append({2583, QStringLiteral("01"),
              QStringLiteral("Ihre Merulin-Datenbank-Version von 2004 wird in die aktuelle Version umgewandelt! "),
              true, {}});

    s.append({3758, QStringLiteral("02"), felderMeldung(QStringLiteral("Lastschrift\" und \"Bankeinzug")),
              false,
              {hinzu("Lastschrift", logisch), hinzu("Bankeinzug", logisch),
               falsch("Lastschrift"), falsch("Bankeinzug")}});

    s.append({3760, QStringLiteral("03"), felderMeldung(QStringLiteral("DokumentGruppe")), false,
              {hinzu("DokumentGruppe", text(30))}});

    s.append({3790, QStringLiteral("04"),
              felderMeldung(QStringLiteral("Titel, Landkreis, Bezirk, KFZ, PE_Abteilung")), false,
              {hinzu("Titel", text(20)), hinzu("Landkreis", text(30)), hinzu("Bezirk", text(30)),
               hinzu("KFZ", text(10)), hinzu("PE_Abteilung", text(50))}});

    s.append({3930, QStringLiteral("05"),
              felderMeldung(QStringLiteral("Feld51, Feld52, Feld53, Feld54, Feld55, Ident_Nr, "
                                           "PE_Dok_Anrede, PE_Email_Anrede, MR_Email, MR_Handy")),
              false,
              {hinzu("Feld51", text(20)), hinzu("Feld52", text(20)), hinzu("Feld53", text(30)),
               hinzu("Feld54", text(30)), hinzu("Feld55", text(30)),
               hinzu("MR_Lastschrift", logisch), hinzu("MR_Bankeinzug", logisch),
               hinzu("PE_Dok_Anrede", text(50)), hinzu("PE_Email_Anrede", text(50)),
               hinzu("Ident_Nr", text(30)), hinzu("MR_Email", logisch), hinzu("MR_Handy", logisch),
               kopie("Sicherheit", "Feld51"), kopie("Chancen", "Feld52"), kopie("Status", "Feld53"),
               kopie("Sprache", "Feld54"), kopie("Staatsangeh", "Feld55"),
               kopie("Brief_Anrede", "PE_Dok_Anrede"), kopie("Brief_Anrede", "PE_Email_Anrede"),
               kopie("ID_OU", "MR_Email"), kopie("Lastschrift", "MR_Lastschrift"),
               kopie("Bankeinzug", "MR_Bankeinzug"), falsch("MR_Handy"),
               leerFalsch("ID_PF"), leerFalsch("MR_Email"), leerFalsch("MR_Handy"),
               leerFalsch("MR_Lastschrift"), leerFalsch("MR_Bankeinzug"),
               weg("Sicherheit", text(20)), weg("Chancen", text(20)), weg("Status", text(25)),
               weg("Sprache", text(25)), weg("Staatsangeh", text(25)), weg("Brief_Anrede", text(50)),
               weg("ID_OU", logisch), weg("Lastschrift", logisch), weg("Bankeinzug", logisch)}});

    s.append({4026, QStringLiteral("06"),
              felderMeldung(QStringLiteral("Feld37, Feld38, Feld39, Feld40, Feld41, Feld42, Feld43, "
                                           "Feld44, Feld45")),
              false,
              {hinzu("Feld37", text(30)), hinzu("Feld38", text(50)), hinzu("Feld39", text(30)),
               hinzu("Feld40", text(50)), hinzu("Feld41", text(30)), hinzu("Feld42", text(50)),
               hinzu("Feld43", text(30)), hinzu("Feld44", text(50)), hinzu("Feld45", text(30)),
               kopie("Funkruf", "Feld37"), kopie("Zentrale", "Feld38"), kopie("Pager", "Feld39"),
               kopie("Rechtsform", "Feld40"), kopie("Telex", "Feld41"),
               kopie("Zahlungsziel", "Feld42"), kopie("Empfohlen_von", "Feld44"),
               weg("Zentrale", text(30)), weg("Funkruf", text(30)), weg("Pager", text(30)),
               weg("Telex", text(30)), weg("Rechtsform", text(30)), weg("Zahlungsziel", text(30)),
               weg("Empfohlen_von", text(50))}});

    s.append({4146, QStringLiteral("07"),
              QStringLiteral("Ihrer Merulin-Datenbank werden die Felder \"Email, Email2\" auf 60 Zeichen vergrößert! "),
              false,
              {hinzu("Temp1", text(60)), hinzu("Temp2", text(60)),
               kopie("Email", "Temp1"), kopie("Email2", "Temp2"),
               weg("Email", text(50)), weg("Email2", text(50)),
               hinzu("Email", text(60)), hinzu("Email2", text(60)),
               kopie("Temp1", "Email"), kopie("Temp2", "Email2"),
               weg("Temp1", text(60)), weg("Temp2", text(60))}});

    s.append({4166, QStringLiteral("08"), felderMeldung(QStringLiteral("MR_TA")), false,
              {hinzu("MR_TA", logisch), falsch("MR_TA")}});
    return s;
}

} // namespace

const QList<Umwandlungsschritt> &Umwandlungsschritte()
{
    static const QList<Umwandlungsschritt> schritte = baueSchritte();
    return schritte;
}

const Umwandlungsschritt *UmwandlungsschrittFuer(int satzgroesse)
{
    for (const Umwandlungsschritt &s : Umwandlungsschritte()) {
        if (s.satzgroesse == satzgroesse)
            return &s;
    }
    return nullptr;
}

QString UmwandlungsFrage(const Umwandlungsschritt &schritt)
{
    const QChar umbruch = QLatin1Char('\n');
    QString text = QStringLiteral("DATENBANK-UPDATE - Achten Sie darauf das die Datenbank kein anderer Benutzer geöffnet hat!")
        + umbruch + QStringLiteral("- DB-UPDATE ") + schritt.nummer + QStringLiteral(" von ")
        + QLatin1String(kLetzterSchritt) + QStringLiteral(" -") + umbruch + schritt.meldung;
    const QStringList block = {
        QStringLiteral("Öffnen Sie die Datenbank nur noch mit dieser Programmversion oder höher. Benutzen Sie für eine ältere Version eine Kopie Ihrer Datenbank,"),
        QStringLiteral("die Sie sich jetzt in einen seperaten Ordner kopieren können (der Explorer öffnet jetzt im Datenbankpfad)."),
        QStringLiteral("Unabhängig davon wird bei [OK] eine automatische Kopie erstellt."),
        QStringLiteral("Wenn Sie das erledigt haben ... oder für eine automatische Kopie bestätigen Sie mit [OK]!"),
        QStringLiteral("der Update-Vorgang wird einen Moment dauern, die Anwendung startet danach, brechen Sie nicht ab!"),
    };
    for (const QString &zeile : block)
        text += zeile + umbruch;
    return text;
}

QString KeineAktuelleTabelleMeldung(const QString &pfad, const QString &anwendungstitel,
                                    int satzgroesse)
{
    return QStringLiteral("Die ausgewählte Datei \"") + pfad + QStringLiteral("\" ist keine aktuelle ")
        + anwendungstitel + QStringLiteral("-Tabelle mehr! (") + QString::number(satzgroesse)
        + QStringLiteral(") ... weiter mit [OK]... ");
}

QString UmwandlungsSicherungsname(const QString &name, const QString &nummer,
                                  const QDateTime &zeitpunkt)
{
    return name + QStringLiteral("_DBUpdate-") + nummer + QStringLiteral("_Sicherung_")
        + zeitpunkt.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

Tabellenschema LayoutVorUmwandlung(const Tabellenschema &aktuell, int zielSatzgroesse)
{
    Tabellenschema layout = aktuell;
    QList<Felddefinition> &felder = layout.felder;
    const auto &schritte = Umwandlungsschritte();
    for (auto s = schritte.crbegin(); s != schritte.crend(); ++s) {
        if (s->neuAufbau || s->satzgroesse < zielSatzgroesse)
            break;
        for (auto a = s->aktionen.crbegin(); a != s->aktionen.crend(); ++a) {
            if (a->art == Umwandlungsaktion::Art::Hinzufuegen) {
                felder.removeIf([&](const Felddefinition &f) {
                    return f.name.compare(a->feld, Qt::CaseInsensitive) == 0;
                });
            } else if (a->art == Umwandlungsaktion::Art::Entfernen) {
                felder.append({a->feld, a->typ});
            }
        }
    }
    return layout;
}
