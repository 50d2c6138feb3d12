#include "Anschriftvorlage.h"

#include "M_Briefe.h"
#include "M_Operation.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString zeilenumbruch = QStringLiteral("\r\n");

// "<feld>", "{feld}" or "[feld]" with a lower-case field name.
const QRegularExpression &platzhalterMuster()
{
    static const QRegularExpression muster(
        QStringLiteral(R"(<([a-z0-9_äöüß]+)>|\{([a-z0-9_äöüß]+)\}|\[([a-z0-9_äöüß]+)\])"));
    return muster;
}

QString platzhalterName(const QRegularExpressionMatch &treffer)
{
    for (int i = 1; i <= 3; ++i) {
        if (treffer.hasCaptured(i))
            return treffer.captured(i);
    }
    return {};
}

// Replaces every placeholder by what `ersatz` answers; nullopt keeps it as written.
QString platzhalterErsetzen(const QString &text,
                            const std::function<std::optional<QString>(const QString &)> &ersatz)
{
    QString ergebnis;
    qsizetype pos = 0;
    for (auto it = platzhalterMuster().globalMatch(text); it.hasNext();) {
        const auto treffer = it.next();
        ergebnis += QStringView(text).mid(pos, treffer.capturedStart() - pos);
        ergebnis += ersatz(platzhalterName(treffer)).value_or(treffer.captured(0));
        pos = treffer.capturedEnd();
    }
    ergebnis += QStringView(text).mid(pos);
    return ergebnis;
}

bool istGesetzt(const QString &flag)
{
    const QString t = flag.trimmed().toLower();
    return t == u"true" || t == u"1" || t == u"j" || t == u"ja" || t == u"wahr";
}

bool istBenutzerfeld(const Satzwerte &satz, const QString &name)
{
    return name.size() > 2 && !name.startsWith(QStringLiteral("id_")) && satz.hatFeld(name);
}

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the first tidying pass, before the comparisons.
QString zeileGlaetten(QString zeile)
{
    static const QRegularExpression mehrereLeerzeichen(QStringLiteral(" {2,}"));
    static const QRegularExpression umParagraph(QStringLiteral(" *§ *"));
    zeile.replace(mehrereLeerzeichen, QStringLiteral(" "));
    zeile = zeile.trimmed();
    if (zeile.startsWith(u'-'))
        zeile.remove(0, 1);
    if (zeile.endsWith(u'-'))
        zeile.chop(1);
    zeile.replace(umParagraph, QStringLiteral("§"));
    return zeile.trimmed();
}

// From the last line to the first: a line equal to the one after it, or holding only the
// attention prefix, is emptied; empty lines go. `nachbearbeiten` changes a surviving line.
void wiederholungenEntfernen(QStringList &zeilen, const QString &zuHaendenText,
                             const std::function<QString(QString, int)> &nachbearbeiten)
{
    for (int i = int(zeilen.size()) - 1; i >= 0; --i) {
        QString zeile = zeilen.at(i);
        const bool wiederholt = i + 1 < zeilen.size() && gleich(zeile, zeilen.at(i + 1));
        if (wiederholt || (!zuHaendenText.isEmpty() && gleich(zeile, zuHaendenText)))
            zeile.clear();
        zeile = nachbearbeiten(zeile, i);
        if (zeile.isEmpty())
            zeilen.removeAt(i);
        else
            zeilen[i] = zeile;
    }
}

} // namespace

QString AnschriftVorlagenDatei(const QString &nachschlageOrdner, const QString &staat)
{
    const QString ordner = PfadNormieren(nachschlageOrdner, true) + QStringLiteral("Anschrift/");
    const QString gesucht = QStringLiteral("A_Anschrift_") + staat.trimmed() + QStringLiteral(".txt");
    if (!staat.trimmed().isEmpty()) {
        if (QFileInfo(ordner + gesucht).isFile())
            return ordner + gesucht;
        const QStringList vorhanden = QDir(ordner).entryList(QDir::Files);
        for (const QString &datei : vorhanden) {
            if (gleich(datei, gesucht))
                return ordner + datei;
        }
    }
    return ordner + QStringLiteral("A_Anschrift_.txt");
}

QString AnschriftVorlageLesen(const QString &datei)
{
    return platform::readTextFile(datei).value_or(QString());
}

QString AnschriftVorlageNormieren(const QString &vorlage)
{
    static const QList<QPair<QString, QString>> ersetzungen = {
        {QStringLiteral("<<"), QStringLiteral("<")}, {QStringLiteral(">>"), QStringLiteral(">")},
        {QStringLiteral("{{"), QStringLiteral("{")}, {QStringLiteral("}}"), QStringLiteral("}")},
        {QStringLiteral("[["), QStringLiteral("[")}, {QStringLiteral("]]"), QStringLiteral("]")},
        {QStringLiteral("< "), QStringLiteral("<")}, {QStringLiteral("{ "), QStringLiteral("{")},
        {QStringLiteral("[ "), QStringLiteral("[")}, {QStringLiteral(" >"), QStringLiteral(">")},
        {QStringLiteral(" }"), QStringLiteral("}")}, {QStringLiteral(" ]"), QStringLiteral("]")},
    };
    QString text = vorlage;
    for (const auto &[von, nach] : ersetzungen)
        text.replace(von, nach, Qt::CaseInsensitive);
    return text;
}

QString AnschriftAusVorlage(const QString &vorlage, const Satzwerte &adresse,
                            const AnschriftZusatz &zusatz)
{
    if (!adresse.verfuegbar())
        return {};
    static const QStringList strassenTeile = {QStringLiteral("strasse"), QStringLiteral("plz"),
                                              QStringLiteral("ort"), QStringLiteral("ortsteil")};
    static const QStringList postfachTeile = {QStringLiteral("postfach"), QStringLiteral("pf_ort"),
                                              QStringLiteral("pf_plz")};
    const QStringList &entfallen =
        istGesetzt(adresse.text(QStringLiteral("ID_PF"))) ? strassenTeile : postfachTeile;

    const QString gefuellt = platzhalterErsetzen(
        AnschriftVorlageNormieren(vorlage), [&](const QString &name) -> std::optional<QString> {
            if (entfallen.contains(name))
                return QString();
            if (name == u"pe_name" || name == u"pe_abteilung" || !istBenutzerfeld(adresse, name))
                return std::nullopt;
            return adresse.feld(name);
        });

    QStringList zeilen = gefuellt.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (QString &zeile : zeilen)
        zeile = zeileGlaetten(zeile);
    wiederholungenEntfernen(zeilen, zusatz.zuHaendenText, [](QString zeile, int index) {
        // A line holding only "Herr" takes the accusative as well.
        if (index <= 3)
            zeile = HerrnForm(zeile + u' ');
        return zeile.replace(QStringLiteral("§§"), QStringLiteral("  "));
    });

    const QString abteilung =
        zusatz.abteilung.trimmed().isEmpty() ? QString() : u'-' + zusatz.abteilung.trimmed() + u'-';
    for (QString &zeile : zeilen) {
        zeile = platzhalterErsetzen(zeile, [&](const QString &name) -> std::optional<QString> {
            if (name == u"pe_name")
                return zusatz.zuHaenden.trimmed();
            if (name == u"pe_abteilung")
                return abteilung;
            return std::nullopt;
        });
        zeile = zeile.trimmed();
    }
    wiederholungenEntfernen(zeilen, zusatz.zuHaendenText, [](QString zeile, int) { return zeile; });
    return zeilen.join(zeilenumbruch).trimmed();
}
