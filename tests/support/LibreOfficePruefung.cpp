#include "LibreOfficePruefung.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

namespace {

const char kSkript[] = R"PY(
import sys, subprocess, time, uno
profil, name, tabelle, rohr = sys.argv[1:5]
lo = subprocess.Popen(["soffice", "-env:UserInstallation=" + profil, "--headless", "--invisible", "--norestore",
                       "--nologo", "--accept=pipe,name=" + rohr + ";urp;"],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
lokal = uno.getComponentContext()
aufloeser = lokal.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", lokal)
ctx = None
for i in range(120):
    try:
        ctx = aufloeser.resolve("uno:pipe,name=" + rohr + ";urp;StarOffice.ComponentContext")
        break
    except Exception:
        time.sleep(0.5)
if ctx is None:
    print("FEHLER keine Verbindung")
    lo.kill()
    sys.exit(0)
smgr = ctx.ServiceManager
try:
    dbctx = smgr.createInstanceWithContext("com.sun.star.sdb.DatabaseContext", ctx)
    print("REGISTRIERT" if dbctx.hasByName(name) else "NICHT REGISTRIERT")
    verbindung = dbctx.getByName(name).getConnection("", "")
    ergebnis = verbindung.createStatement().executeQuery('SELECT * FROM "' + tabelle + '"')
    meta = ergebnis.getMetaData()
    n = meta.getColumnCount()
    print(";".join(meta.getColumnName(i + 1) for i in range(n)))
    while ergebnis.next():
        print(";".join(ergebnis.getString(i + 1) for i in range(n)))
    verbindung.close()
except Exception as e:
    print("FEHLER " + str(e).replace("\n", " "))
try:
    smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx).terminate()
except Exception:
    pass
try:
    lo.wait(60)
except Exception:
    lo.kill()
)PY";

} // namespace

Datenquellenlesung DatenquelleLesen(const QString &profilOrdner, const QString &name, const QString &tabelle)
{
    Datenquellenlesung lesung;
    const QString python = QStringLiteral("/usr/bin/python3");
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        lesung.fehlt = QStringLiteral("LibreOffice (Pakete libreoffice-writer-nogui, libreoffice-base-nogui) fehlt");
        return lesung;
    }
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import uno")}) != 0) {
        lesung.fehlt = QStringLiteral("Python-UNO (Paket python3-uno) fehlt");
        return lesung;
    }
    QTemporaryDir ordner;
    QFile skript(ordner.filePath(QStringLiteral("datenquelle.py")));
    skript.open(QIODevice::WriteOnly);
    skript.write(kSkript);
    skript.close();
    QProcess p;
    p.start(python, {skript.fileName(), QUrl::fromLocalFile(profilOrdner).toString(), name, tabelle,
                     QStringLiteral("velbrin") + QUuid::createUuid().toString(QUuid::Id128)});
    if (!p.waitForFinished(240000)) {
        p.kill();
        lesung.fehler = QStringLiteral("Zeitüberschreitung");
        return lesung;
    }
    const QStringList ausgabe = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &zeile : ausgabe) {
        if (zeile == QLatin1String("REGISTRIERT"))
            lesung.registriert = true;
        else if (zeile.startsWith(QLatin1String("FEHLER ")))
            lesung.fehler = zeile.mid(7);
        else if (zeile != QLatin1String("NICHT REGISTRIERT"))
            lesung.zeilen << zeile;
    }
    if (lesung.fehler.isEmpty() && p.exitCode() != 0)
        lesung.fehler = QString::fromUtf8(p.readAllStandardError());
    return lesung;
}
