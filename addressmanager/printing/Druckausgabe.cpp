#include "Druckausgabe.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

QString PdfDateiEintrag()
{
    return QStringLiteral("PDF-Datei");
}

QStringList DruckerListe()
{
    QStringList liste = QPrinterInfo::availablePrinterNames();
    liste.append(PdfDateiEintrag());
    return liste;
}

QString StandardDrucker()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfDateiEintrag() : name;
}

QString DruckerAuswahl(const QString &gespeichert)
{
    if (!gespeichert.isEmpty() && DruckerListe().contains(gespeichert))
        return gespeichert;
    return StandardDrucker();
}

Druckausgabe BerichtAlsPdf(const Bandbericht &bericht, const QString &datei)
{
    Druckausgabe aus;
    const QFileInfo info(datei);
    if (datei.trimmed().isEmpty() || !QDir().mkpath(info.absolutePath())) {
        aus.fehler = QStringLiteral("Die PDF-Datei \"") + datei + QStringLiteral("\" kann nicht angelegt werden.");
        return aus;
    }
    QSaveFile ziel(info.absoluteFilePath());
    if (!ziel.open(QIODevice::WriteOnly)) {
        aus.fehler = QStringLiteral("Die PDF-Datei \"") + datei + QStringLiteral("\" kann nicht geschrieben werden: ")
                     + ziel.errorString();
        return aus;
    }
    {
        QPdfWriter pdf(&ziel);
        pdf.setResolution(1200);
        pdf.setTitle(bericht.titelText);
        pdf.setCreator(QStringLiteral("MerulPro"));
        aus.ergebnis = BerichtZeichnen(bericht, pdf);
    }
    if (aus.ergebnis.seiten == 0 || !ziel.commit()) {
        aus.fehler = QStringLiteral("Die PDF-Datei \"") + datei + QStringLiteral("\" konnte nicht geschrieben werden.");
        return aus;
    }
    aus.ok = true;
    return aus;
}

Druckausgabe BerichtDrucken(const Bandbericht &bericht, const QString &drucker)
{
    Druckausgabe aus;
    const QPrinterInfo info = QPrinterInfo::printerInfo(drucker);
    if (info.isNull()) {
        aus.fehler = QStringLiteral("Der Drucker \"") + drucker + QStringLiteral("\" ist nicht vorhanden.");
        return aus;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(bericht.titelText);
    aus.ergebnis = BerichtZeichnen(bericht, printer);
    if (aus.ergebnis.seiten == 0) {
        aus.fehler = QStringLiteral("Der Drucker \"") + drucker + QStringLiteral("\" konnte nicht drucken.");
        return aus;
    }
    aus.ok = true;
    return aus;
}
