// What the main window's buttons, grids and lists do.
#include "TForm1.h"

#include "TForm3.h"
#include "TFormKonflikte.h"
#include "TFormNew.h"

#include "FTPAbgleich.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "Synchronisationslauf.h"
#include "TandrelProEinstellungen.h"

#include "DataSet.h"
#include "M_Tabelle.h"

#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <UserInteraction.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

using platform::Button;
using platform::MessageKind;

void TForm1::Start()
{
    Synchronisationslauf lauf(m_sync);
    lauf.ftpStart = [this] { return m_ftp.FTPStart(); };
    optionenUebernehmen();
    if (!m_befehl.unbeaufsichtigt()) {
        lauf.oeffnen(m_befehl);
        return;
    }
    const bool ok = lauf.ausfuehren(m_befehl);
    m_ergebnis = ok ? 0 : 1;
    m_sync.protokoll().zeile(ok ? QStringLiteral("Lauf beendet") : QStringLiteral("Lauf mit Fehlern beendet"));
    CB_V->setChecked(m_sync.optionen.nurVorhandene);
    CB_D->setChecked(m_sync.optionen.loeschweitergabe);
    CB_U->setChecked(m_sync.optionen.untertabellen);
    CB_B->setChecked(m_sync.optionen.bereinigen);
    if (m_befehl.schliesstSelbst()) {
        // The unattended FTP run leaves its log in view for a moment.
        QTimer::singleShot(m_stapel ? 3000 : 0, this, [this] {
            close();
            QApplication::exit(m_ergebnis);
        });
        return;
    }
    // From here on somebody is at the window.
    m_sync.setUnbeaufsichtigt(false);
    if (interaktivWerden)
        interaktivWerden();
}

void TForm1::optionenUebernehmen()
{
    Synchronisation::Optionen &o = m_sync.optionen;
    o.nurVorhandene = CB_V->isChecked();
    o.loeschweitergabe = CB_D->isChecked();
    o.untertabellen = CB_U->isChecked();
    o.bereinigen = CB_B->isChecked();
    o.monate = SpinEdit2->value();
}

// --- Sides -----------------------------------------------------------------------------

void TForm1::OeffnenClick(int n)
{
    const SyncSeite &andere = m_sync.seite(3 - n);
    const SyncSeite &diese = m_sync.seite(n);
    const QString start = !andere.heimOrdner.isEmpty() ? andere.heimOrdner
        : !diese.heimOrdner.isEmpty()                  ? diese.heimOrdner
                                                       : SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/");
    const auto wahl = platform::userInteraction().chooseOpenFile(QStringLiteral("Datenbank öffnen"), start,
                                                                 QStringLiteral("Datenbankdateien [*.db; *.dbf]|*.db;*.dbf"));
    if (wahl && !wahl->isEmpty())
        m_sync.Oeffnen(n, *wahl);
}

void TForm1::NeuClick(int n)
{
    const SyncSeite &diese = m_sync.seite(n);
    QString wurzel = diese.heimOrdner.isEmpty()
        ? QString()
        : PfadNormieren(QFileInfo(diese.heimOrdner + QStringLiteral("..")).absoluteFilePath(), true);
    QString name = QStringLiteral("neue_adressen");
    // The dialog stays open until the name is allowed; then the new folder exists.
    if (TFormNew::ausfuehren(this, wurzel, name))
        m_sync.NeuAnlegen(n, PfadNormieren(wurzel, true) + name + QLatin1Char('/'), name);
}

void TForm1::SortierenClick(int n)
{
    m_sync.Sortieren(n);
}

void TForm1::FTPDownloadClick()
{
    if (!m_ftp.Laden()) {
        platform::meldung(QStringLiteral("Öffnen Sie zuerst die Tabelle 1: ihre FTP-Einstellungen gelten für den Download."));
        return;
    }
    const QString frage = QStringLiteral(" * FTP-Download von ") + m_ftp.datei() + QStringLiteral(" * ") + QLatin1Char('\n')
        + QStringLiteral("Das angegebene Remote-Verzeichnis \"") + m_ftp.einstellungen.pfadRemote
        + QStringLiteral("\"muß auf dem FTP-Server vorhanden sein") + QLatin1Char('\n')
        + QStringLiteral("und die FTP-Einstellungen der Tabelle 1 müssen eingetragen sein.") + QLatin1Char('\n')
        + QStringLiteral("Bestätigen Sie mit [OK], wenn beides bereit ist!");
    if (platform::frage(frage, MessageKind::Confirmation, Button::Ok | Button::Cancel) != Button::Ok)
        return;
    m_ftp.HerunterladenAlsSeite2();
}

void TForm1::GitterClick(int n, int zeile)
{
    engine::DataSet *ds = m_sync.seite(n).anzeige();
    if (!ds || !ds->isActive() || zeile < 0)
        return;
    ds->setRecordNumber(zeile + 1);
    if (m_sync.GegenueberFinden(n)) {
        const engine::DataSet *andere = m_sync.seite(3 - n).anzeige();
        QTableView *g = gitter(3 - n);
        g->selectRow(andere->recordNumber() - 1);
        g->scrollTo(g->model()->index(andere->recordNumber() - 1, qMax(0, g->currentIndex().column())));
    }
}

void TForm1::GitterLoeschen(int n)
{
    const QModelIndex i = gitter(n)->currentIndex();
    engine::DataSet *ds = m_sync.seite(n).anzeige();
    if (!i.isValid() || !ds || ds->isEmpty())
        return;
    ds->setRecordNumber(i.row() + 1);
    const QString text = QStringLiteral("Datensatz \"%1\" in Tabelle %2 löschen?\nDie Löschung wird im Löschprotokoll vermerkt.")
                             .arg(ds->asString(QStringLiteral("Suchfeld")))
                             .arg(n);
    if (platform::frage(text, MessageKind::Confirmation, Button::Yes | Button::No) == Button::Yes)
        m_sync.HauptsatzLoeschen(n);
}

void TForm1::UnterLoeschen(int n, bool notiz)
{
    const SyncSeite &s = m_sync.seite(n);
    engine::DataSet *ds = notiz ? s.notizen.get() : s.unter.get();
    QTableView *g = notiz ? m_seiten.at(n - 1).notizen : m_seiten.at(n - 1).unter;
    if (!ds || !ds->isActive() || ds->isEmpty() || !g->currentIndex().isValid())
        return;
    ds->setRecordNumber(g->currentIndex().row() + 1);
    const QString text = QStringLiteral("\"%1\" in Tabelle %2 löschen?").arg(ds->asString(QStringLiteral("Bezeichnung"))).arg(n);
    if (platform::frage(text, MessageKind::Confirmation, Button::Yes | Button::No) == Button::Yes)
        m_sync.UntersatzLoeschen(n, notiz);
}

void TForm1::FeldlisteClick()
{
    const QListWidgetItem *eintrag = m_felder->currentItem();
    const SyncSeite &s = m_sync.seite(1).istOffen() ? m_sync.seite(1) : m_sync.seite(2);
    if (!eintrag || !s.istOffen() || !s.haupt->hasField(eintrag->text()))
        return;
    const QString name = eintrag->text();
    m_feldInfo->setText(QStringLiteral("Typ: ") + Feldbeschreibung(s.haupt->fieldDef(name)));
    SpalteSpeichern(name);
    for (int n : {1, 2}) {
        QTableView *g = gitter(n);
        const SyncSeite &seite = m_sync.seite(n);
        if (!g->model() || !seite.istOffen())
            continue;
        const int spalte = int(seite.anzeige()->fieldNames().indexOf(seite.haupt->fieldDef(name).name));
        if (spalte >= 0)
            g->scrollTo(g->model()->index(qMax(0, g->currentIndex().row()), spalte), QAbstractItemView::PositionAtCenter);
    }
}

// --- Passes ----------------------------------------------------------------------------

void TForm1::BitBtnE11Click()
{
    optionenUebernehmen();
    m_sync.EinwegLauf(2, true);
}

void TForm1::BitBtnE22Click()
{
    optionenUebernehmen();
    m_sync.EinwegLauf(1, true);
}

void TForm1::BitBtnA11Click()
{
    optionenUebernehmen();
    m_sync.EinwegLauf(2, false);
}

void TForm1::BitBtnA22Click()
{
    optionenUebernehmen();
    m_sync.EinwegLauf(1, false);
}

void TForm1::BitBtnA33Click()
{
    optionenUebernehmen();
    m_sync.ZweiwegLauf();
}

void TForm1::BitBtnZureuckkopierenClick()
{
    optionenUebernehmen();
    m_sync.Zurueckkopieren();
}

void TForm1::BitBtnBereinigenClick()
{
    optionenUebernehmen();
    m_sync.Bereinigen();
}

void TForm1::KonflikteClick()
{
    TFormKonflikte dialog(m_sync, this);
    dialog.exec();
}

// --- Main tool bar ---------------------------------------------------------------------

void TForm1::BeendenClick()
{
    DeleteIntervallSpeichern(SpinEdit2->value());
    close();
}

void TForm1::ToolButtonMRClick()
{
    m_sync.AdressprogrammStarten();
    close();
}

void TForm1::NeuLadenClick()
{
    m_sync.NeuLaden();
}

void TForm1::AbbrechenClick()
{
    m_sync.stoppen();
    m_ftp.ftp().abbrechen();
    m_sync.protokoll().zeile(QStringLiteral("Vorgang abbrechen"));
}

void TForm1::InfoClick()
{
    platform::userInteraction().message(QStringLiteral("Synchronisationstool für Merulin(Pro)"), MessageKind::Information,
                                        Button::Ok, QStringLiteral("Programm-Info"));
}

void TForm1::HilfeClick()
{
    HilfeZeigen(Programmpfad() + QStringLiteral("Hilfe"), QStringLiteral("deutsch/Datenbankoperationen/Synchronisieren.htm"));
}

void TForm1::ProtokollSpeichernUndOeffnen()
{
    const SyncSeite &eins = m_sync.seite(1);
    const QString ordner = eins.heimOrdner.isEmpty() ? SpezialOrdner(QStringLiteral("APD"), 2) : eins.heimOrdner;
    const QString datei = ordner + QStringLiteral("FTPprotokoll.txt");
    if (m_sync.protokoll().speichern(datei))
        DateiOeffnen(datei);
    else
        platform::meldung(QStringLiteral("Das Protokoll \"%1\" konnte nicht gespeichert werden.").arg(datei),
                          MessageKind::Error);
}
