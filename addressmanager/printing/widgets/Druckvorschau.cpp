#include "Druckvorschau.h"

#include <M_Operation.h>
#include <UserInteraction.h>

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

void hinweiseZeigen(const QStringList &hinweise)
{
    if (!hinweise.isEmpty())
        platform::meldung(hinweise.join(QLatin1Char('\n')), platform::MessageKind::Warning);
}

std::optional<QString> pdfDateiWaehlen(const Bandbericht &bericht)
{
    const QString vorschlag = SpezialOrdner(QStringLiteral("EIG"), 0) + bericht.titelText + QStringLiteral(".pdf");
    return platform::userInteraction().chooseSaveFile(QStringLiteral("PDF-Datei speichern"), vorschlag,
                                                      QStringLiteral("PDF-Dateien (*.pdf)"));
}

} // namespace

void BerichtVorschau(const Bandbericht &bericht, const QString &drucker, QWidget *eltern)
{
    const bool pdf = drucker == PdfDateiEintrag() || QPrinterInfo::printerInfo(drucker).isNull();
    auto druckerObjekt = pdf ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                             : std::make_unique<QPrinter>(QPrinterInfo::printerInfo(drucker), QPrinter::HighResolution);
    QPrinter &printer = *druckerObjekt;
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(SpezialOrdner(QStringLiteral("EIG"), 0) + bericht.titelText + QStringLiteral(".pdf"));
    }
    printer.setDocName(bericht.titelText);
    SeiteEinrichten(bericht.seite, printer);
    QPrintPreviewDialog vorschau(&printer, eltern);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau - ") + bericht.titelText);
    QStringList hinweise;
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter *p) {
        hinweise = BerichtZeichnen(bericht, *p).hinweise;
    });
    vorschau.resize(1000, 750);
    vorschau.exec();
    hinweiseZeigen(hinweise);
}

bool BerichtAusgeben(const Bandbericht &bericht, const QString &drucker, QWidget *eltern)
{
    (void)eltern;
    Druckausgabe aus;
    if (drucker == PdfDateiEintrag()) {
        const auto datei = pdfDateiWaehlen(bericht);
        if (!datei || datei->isEmpty())
            return false;
        aus = BerichtAlsPdf(bericht, *datei);
    } else {
        aus = BerichtDrucken(bericht, drucker);
    }
    hinweiseZeigen(aus.ergebnis.hinweise);
    if (!aus.ok)
        platform::meldung(aus.fehler, platform::MessageKind::Error);
    return aus.ok;
}
