// System tables of the shared folder, restored from the text templates of "Default/".

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"
#include "M_Operation.h"
#include "Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QStringList kSystemtabellen = {
    QStringLiteral("S_TabDef.DB"),   QStringLiteral("S_ButDef.DB"), QStringLiteral("S_Webdienst.DB"),
    QStringLiteral("S_Absender.DB"), QStringLiteral("S_Format.DB"), QStringLiteral("S_Bezirk.db"),
};

// Template format: "FELD<TAB>name<TAB>type", "SCHLUESSEL<TAB>fields", "DATEN<TAB>values..."; a backslash
// followed by "n" in a value stands for a line break (memo texts).
bool ausVorlageAnlegen(const QString &vorlage, const QString &ziel)
{
    QFile datei(vorlage);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&datei);
    engine::FieldDefs felder;
    QString schluessel;
    QList<QStringList> zeilen;
    while (!in.atEnd()) {
        const QString zeile = in.readLine();
        const QStringList teile = zeile.split(QLatin1Char('\t'));
        if (teile.first() == QLatin1String("FELD") && teile.size() >= 3) {
            if (auto f = engine::FieldDef::fromDeclaredType(teile[1], teile[2]))
                felder.append(*f);
        } else if (teile.first() == QLatin1String("SCHLUESSEL") && teile.size() >= 2) {
            schluessel = teile[1];
        } else if (teile.first() == QLatin1String("DATEN")) {
            zeilen.append(teile.mid(1));
        }
    }
    if (felder.isEmpty())
        return false;
    // Built beside the target and then renamed, so that no other program opens half a table.
    const QString teil = ziel + QStringLiteral(".neu-") + QString::number(QCoreApplication::applicationPid());
    engine::Table tabelle(teil);
    tabelle.create(felder);
    if (!schluessel.isEmpty())
        tabelle.addPrimaryKey(schluessel);
    const QFileInfo info(teil);
    engine::DataSet ds(info.absolutePath() + QLatin1Char('/'), info.fileName());
    ds.open();
    for (const QStringList &werte : zeilen) {
        ds.append();
        for (int i = 0; i < werte.size() && i < felder.size(); ++i) {
            if (felder[i].type != engine::FieldType::AutoInc && !werte[i].isEmpty())
                ds.setString(felder[i].name, QString(werte[i]).replace(QLatin1String("\\n"), QLatin1String("\n")));
        }
        ds.post();
    }
    ds.close();
    if (!QFile::rename(teil, ziel)) {
        tabelle.remove();
        return QFileInfo::exists(ziel); // made by another program meanwhile
    }
    return true;
}

} // namespace

bool TDM::SystemtabelleBereitstellen(const QString &datei)
{
    const QString ziel = SystemtabellenOrdner() + datei;
    if (QFileInfo::exists(engine::resolveTableFile(SystemtabellenOrdner(), datei)))
        return true;
    if (AktuelleDatenbank().sicherungsModus) // a backup or local copy gets no new files
        return false;
    const QString vorlage = Programmpfad() + QStringLiteral("Default/Tabellenvorlagen/") + datei
        + QStringLiteral(".vorlage");
    try {
        if (ausVorlageAnlegen(vorlage, ziel))
            return true;
    } catch (const engine::EngineError &) {
        engine::Table(ziel + QStringLiteral(".neu-") + QString::number(QCoreApplication::applicationPid())).remove();
    }
    return FehlendeDateiErsetzen(ziel, QStringLiteral("SystemTabellen"), false);
}

bool TDM::SystemtabellenErsetzen(bool erzwingen)
{
    if (AktuelleDatenbank().sicherungsModus)
        return false;
    // Unforced, only an empty system-tables folder is filled; forced, every file it lacks is
    // restored. The text lists come as files, the tables from their templates.
    const QString ordner = SystemtabellenOrdner();
    auto anzahl = [&ordner] { return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System).size(); };
    const qsizetype vorher = anzahl();
    if (!erzwingen && vorher > 0)
        return false;
    FehlendeDateienKopieren(Programmpfad() + QStringLiteral("Default/SystemTabellen/"), ordner, QString());
    for (const QString &datei : kSystemtabellen)
        SystemtabelleBereitstellen(datei);
    return anzahl() > vorher;
}
