#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The document templates: a templates folder (user value "Dokumentvorlagen") holds one folder
// per text extension ("DOC/", "ODT/", ...) with the templates of that extension, their
// sub-folder "Weitere/" and the order templates in "_Auftrag/".

// The text extension of templates and documents without the dot (user value "TV", "DOC").
QString Textvorlagenendung();

// The folder of the extension's templates, found without regard to case ("DOC/" and "doc/"
// are the same folder, as on Windows); "<vorlagenordner>/<TV>/" when none exists yet.
QString TextvorlagenOrdner(const QString &vorlagenordner, const QString &tv);
QString WeitereVorlagenOrdner(const QString &vorlagenordner, const QString &tv);
QString AuftragsvorlagenOrdner(const QString &vorlagenordner, const QString &tv);

// A folder is an order folder while it holds "_auftrag.ini".
bool IstAuftragsordner(const QString &dokumentordner);
QString Auftragsdatei(const QString &dokumentordner);

// The folder the template menu lists: the order templates in an order folder, else the
// extension's templates.
QString VorlagenQuellordner(const QString &vorlagenordner, const QString &tv, const QString &dokumentordner);

struct Vorlage {
    QString name;  // the caption: file name without extension
    QString datei; // full path
    bool altesFormat = false; // converted by LibreOffice before it is filled
};

// Every file of the folder whose extension equals "." + tv (compared lower-cased), sorted by
// name.
QList<Vorlage> VorlagenListe(const QString &ordner, const QString &tv);

// True for the formats filled only after a conversion to OpenDocument: everything but .odt
// and .docx (.doc, .dot, .sdw, .ott, ...).
bool IstAltesVorlagenformat(const QString &datei);

// The path of the entry `name` of the folder, found without regard to case; folder + name when
// there is none.
QString EintragImOrdner(const QString &ordner, const QString &name);

// "_Standardbrief_Privat." + tv or "_Standardbrief_Firma." + tv.
QString Standardbriefname(bool privat, const QString &tv);

// Copies the program's default templates ("Default/OLE/<TV>/" beside the programs) into the
// extension's folder when that folder does not exist yet, so that templates the user deleted
// do not come back. Returns whether it copied.
bool VorlagenBereitstellen(const QString &vorlagenordner, const QString &tv);
