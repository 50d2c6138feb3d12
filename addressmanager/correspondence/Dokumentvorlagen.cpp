#include "Dokumentvorlagen.h"

#include "M_Operation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The entry of `ordner` named `name` without regard to case, or `name` itself.
QString eintragOhneGrossKlein(const QString &ordner, const QString &name)
{
    const QStringList eintraege = QDir(ordner).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : eintraege) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}

bool ordnerKopieren(const QString &quelle, const QString &ziel)
{
    bool kopiert = false;
    QDirIterator it(quelle, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString neu = ziel + QDir(quelle).relativeFilePath(datei);
        QDir().mkpath(QFileInfo(neu).absolutePath());
        kopiert = QFile::copy(datei, neu) || kopiert;
    }
    return kopiert;
}

} // namespace

QString EintragImOrdner(const QString &ordner, const QString &name)
{
    const QString o = PfadNormieren(ordner, true);
    return o + eintragOhneGrossKlein(o, name);
}

QString Textvorlagenendung()
{
    QString tv = BenutzerWertLesen(QStringLiteral("TV"), QStringLiteral("DOC")).trimmed();
    if (tv.startsWith(u'.'))
        tv.remove(0, 1);
    return tv.isEmpty() ? QStringLiteral("DOC") : tv;
}

QString TextvorlagenOrdner(const QString &vorlagenordner, const QString &tv)
{
    const QString basis = PfadNormieren(vorlagenordner, true);
    return basis + eintragOhneGrossKlein(basis, tv) + u'/';
}

QString WeitereVorlagenOrdner(const QString &vorlagenordner, const QString &tv)
{
    const QString o = TextvorlagenOrdner(vorlagenordner, tv);
    return o + eintragOhneGrossKlein(o, QStringLiteral("Weitere")) + u'/';
}

QString AuftragsvorlagenOrdner(const QString &vorlagenordner, const QString &tv)
{
    const QString o = TextvorlagenOrdner(vorlagenordner, tv);
    return o + eintragOhneGrossKlein(o, QStringLiteral("_Auftrag")) + u'/';
}

QString Auftragsdatei(const QString &dokumentordner)
{
    const QString o = PfadNormieren(dokumentordner, true);
    return o + eintragOhneGrossKlein(o, QStringLiteral("_auftrag.ini"));
}

bool IstAuftragsordner(const QString &dokumentordner)
{
    return !dokumentordner.trimmed().isEmpty() && QFileInfo(Auftragsdatei(dokumentordner)).isFile();
}

QString VorlagenQuellordner(const QString &vorlagenordner, const QString &tv, const QString &dokumentordner)
{
    return IstAuftragsordner(dokumentordner) ? AuftragsvorlagenOrdner(vorlagenordner, tv)
                                             : TextvorlagenOrdner(vorlagenordner, tv);
}

QList<Vorlage> VorlagenListe(const QString &ordner, const QString &tv)
{
    QList<Vorlage> liste;
    const QString endung = u'.' + tv.toLower();
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : dateien) {
        if (!info.fileName().toLower().endsWith(endung) || info.fileName().size() <= endung.size())
            continue;
        liste.append({info.fileName().chopped(endung.size()), info.absoluteFilePath(),
                      IstAltesVorlagenformat(info.fileName())});
    }
    return liste;
}

bool IstAltesVorlagenformat(const QString &datei)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    return endung != QLatin1String("odt") && endung != QLatin1String("docx");
}

QString Standardbriefname(bool privat, const QString &tv)
{
    return (privat ? QStringLiteral("_Standardbrief_Privat.") : QStringLiteral("_Standardbrief_Firma.")) + tv;
}

bool VorlagenBereitstellen(const QString &vorlagenordner, const QString &tv)
{
    const QString ziel = TextvorlagenOrdner(vorlagenordner, tv);
    if (QFileInfo(ziel).isDir())
        return false;
    const QString vorgaben = Programmpfad() + QStringLiteral("Default/OLE/");
    const QString quelle = vorgaben + eintragOhneGrossKlein(vorgaben, tv) + u'/';
    if (!QFileInfo(quelle).isDir())
        return false;
    return ordnerKopieren(quelle, ziel);
}
