#include "M_DateiOperation.h"

#include "M_Balken.h"
#include "M_Operation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "FileOperation.h"
#include "UserInteraction.h"

namespace {

QStringList &liste()
{
    static QStringList pfade;
    return pfade;
}

void aufnehmen(const QString &pfad)
{
    Abbruch = false;
    QString p = pfad.trimmed();
    if (p.isEmpty() || !QFileInfo::exists(p))
        return;
    if (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    liste().append(p);
}

QStringList eintraege(const QString &ordner, const QString &maske, QDir::Filters art)
{
    QStringList pfade;
    const QDir dir(ordner);
    const QStringList namen = art & QDir::Files ? dir.entryList({maske}, art)
                                                : dir.entryList(art);
    for (const QString &name : namen)
        pfade += dir.filePath(name);
    return pfade;
}

platform::OverwriteAnswer ersetzenFragen(const QString &ziel)
{
    using platform::Button;
    const Button antwort = platform::frage(
        QStringLiteral("Die Datei \"") + QFileInfo(ziel).fileName()
            + QStringLiteral("\" ist bereits vorhanden.\rMöchten Sie die vorhandene Datei ersetzen?"),
        platform::MessageKind::Confirmation,
        Button::Yes | Button::YesToAll | Button::No | Button::Cancel);
    switch (antwort) {
    case Button::Yes: return platform::OverwriteAnswer::Yes;
    case Button::YesToAll: return platform::OverwriteAnswer::YesToAll;
    case Button::No: return platform::OverwriteAnswer::No;
    default: return platform::OverwriteAnswer::Cancel;
    }
}

bool loeschenBestaetigt(const QStringList &pfade)
{
    using platform::Button;
    const QString text = pfade.size() == 1
        ? QStringLiteral("Möchten Sie \"") + QFileInfo(pfade.first()).fileName()
              + QStringLiteral("\" in den Papierkorb verschieben?")
        : QStringLiteral("Möchten Sie diese ") + QString::number(pfade.size())
              + QStringLiteral(" Elemente in den Papierkorb verschieben?");
    return platform::frage(text, platform::MessageKind::Confirmation, Button::Yes | Button::No)
           == Button::Yes;
}

} // namespace

QStringList Dateiliste() { return liste(); }

void DateiListeNeu(const QString &pfad)
{
    liste().clear();
    aufnehmen(pfad);
}

void DateiListeAdd(const QString &pfad) { aufnehmen(pfad); }

void OrdnerDateienSammeln(const QString &ordner, const QString &maske)
{
    Abbruch = false;
    liste() += eintraege(ordner, maske, QDir::Files | QDir::Hidden | QDir::System);
}

void UnterordnerSammeln(const QString &ordner, const QString &maske, bool mitDateien,
                        bool mitOrdnern)
{
    Abbruch = false;
    if (mitOrdnern)
        liste() += eintraege(ordner, QString(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    if (mitDateien)
        liste() += eintraege(ordner, maske, QDir::Files | QDir::Hidden | QDir::System);
}

bool DateiOperation(const QString &ziel, const QString &operation, int flags)
{
    const QStringList pfade = liste();
    liste().clear();
    if (Abbruch || pfade.isEmpty())
        return true;
    const QString op = operation.trimmed().toUpper();
    platform::FileOperationKind art;
    if (op == u"COPY")
        art = platform::FileOperationKind::Copy;
    else if (op == u"MOVE")
        art = platform::FileOperationKind::Move;
    else if (op == u"DELETE")
        art = platform::FileOperationKind::Delete;
    else if (op == u"RENAME")
        art = platform::FileOperationKind::Rename;
    else
        return true;
    flags |= FOF_ALLOWUNDO; // deletions always go to the trash

    QCoreApplication::processEvents();
    const bool fragen = !(flags & FOF_NOCONFIRMATION);
    if (art == platform::FileOperationKind::Delete && fragen && !loeschenBestaetigt(pfade)) {
        Abbruch = true;
        return false;
    }
    platform::FileOperationHooks hooks;
    if (fragen)
        hooks.confirmOverwrite = ersetzenFragen;
    const bool mitFortschritt = !(flags & FOF_SILENT) && pfade.size() > 1;
    if (mitFortschritt)
        hooks.progress = [](int erledigt, int gesamt, const QString &) {
            balken().Pos(erledigt, gesamt);
            return !Abbruch.load();
        };
    const QString zielPfad = art == platform::FileOperationKind::Rename
                                 ? ziel.trimmed()
                                 : PfadNormieren(ziel, false);
    const platform::FileOperationResult ergebnis =
        platform::runFileOperation(art, pfade, zielPfad, hooks);
    if (mitFortschritt)
        balken().Schliessen();
    if (ergebnis.cancelled) {
        Abbruch = true;
        return false;
    }
    if (!ergebnis.ok && !(flags & FOF_NOERRORUI))
        platform::meldung(QStringLiteral("Folgende Dateien/Ordner konnten nicht bearbeitet werden:\r")
                              + ergebnis.failed.join(u'\r'),
                          platform::MessageKind::Error);
    return ergebnis.ok;
}
