#include "Funktionsbereich.h"

#include "Anschriftvorlage.h"
#include "Clock.h"
#include "CsvZiele.h"
#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "Emailbefehle.h"
#include "FeldBindung.h"
#include "Feldfunktionsknoepfe.h"
#include "Funktionsleiste.h"
#include "Kundenmodul.h"
#include "M_Briefe.h"
#include "M_Email.h"
#include "M_Export.h"
#include "M_LogDatei.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_Tabelle.h"
#include "M_Telefon_Anwahl.h"
#include "M_Termin.h"
#include "M_Seiten.h"
#include "MerulProEinstellungen.h"
#include "Nachschlagedienst.h"
#include "SatzKopie.h"
#include "Schalterleiste.h"
#include "Seitenpanel.h"
#include "SettingsStore.h"
#include "TForm26.h"
#include "TFormExport.h"
#include "TFormMR.h"
#include "TextFile.h"
#include "UserInteraction.h"
#include "Weblinks.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

using engine::DataSet;

namespace {

const QString kKundennummerHinweis = QStringLiteral("Neue fortlaufende Kundennummer erzeugen");

QMenu *menueMitText(QMenuBar *leiste, const QString &text)
{
    for (QAction *a : leiste->actions()) {
        if (a->menu() && a->text().remove(u'&') == text)
            return a->menu();
    }
    return nullptr;
}

bool hatSatz(const DataSet &ds)
{
    return ds.isActive() && (!ds.isEmpty() || ds.isEditing());
}

// The e-mail fields whose double click offers addresses made from the name.
bool istEmailNamensfeld(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) && w->toolTip() == QLatin1String("DblKlick = Name");
}

// The part of the field widget's object name after the source prefix ("H_Telefon" -> "Telefon").
QString feldname(const QWidget *feld)
{
    return feld->objectName().section(u'_', 1);
}

} // namespace

Funktionsbereich::Funktionsbereich(TFormMR &fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    TDM &dm = fenster.dm();
    leisteAufbauen();
    QList<Seitenpanel *> seiten;
    for (int p = 1; p <= 15; ++p)
        seiten.append(qobject_cast<Seitenpanel *>(fenster.seitenWidget(p)));
    m_knoepfe = new Feldfunktionsknoepfe(dm, seiten, this);
    m_knoepfe->geklickt = [this](const Feldknopf &k, QWidget *feld, QToolButton *knopf, int seite) {
        N_Tabelle_Open(k, feld, knopf, seite);
    };
    m_knoepfe->beschriftungDoppelklick = [this](const Feldknopf &k, QLabel *, int seite) { beschriftungDoppelklick(k, seite); };
    menuesAufbauen();
    feldhilfenEinrichten();
    sonstigesKnoepfe();
    connect(&fenster, &TFormMR::seiteGewechselt, this, [this] { AdresseFuntion(); });
    if (auto *seite12 = qobject_cast<Seitenpanel *>(fenster.seitenWidget(12)))
        connect(seite12, &Seitenpanel::weitereAdressenUmgeschaltet, this, [this] { AdresseFuntion(); });
    // The addressee follows the page's sub-record and what is typed into the records.
    for (DataSet *ds : {dm.Table1.get(), dm.TableU.get(), dm.TableA.get()}) {
        const int id = ds->addListener([this](DataSet &, DataSet::Change aenderung) {
            if (aenderung != DataSet::Change::StateChanged && !m_fenster.dm().scrollPausiert())
                AdresseFuntion();
        });
        m_beobachter.append({ds, id});
    }
    TelefonIniPruefen();
    m_leiste->setGeraete(Geraete(), Anwahlgeraet());
    if (dm.AlleOpen())
        datenbankGeoeffnet();
}

Funktionsbereich::~Funktionsbereich()
{
    for (const auto &[ds, id] : std::as_const(m_beobachter))
        ds->removeListener(id);
    delete m_anredeBindung;
}

void Funktionsbereich::leisteAufbauen()
{
    m_leiste = new Funktionsleiste;
    // Below the switch "Seite" / "Fest" of the right-hand panel.
    QWidget *info = m_fenster.findChild<QWidget *>(QStringLiteral("PanelInfo"));
    if (auto *spalte = info ? qobject_cast<QBoxLayout *>(info->layout()) : nullptr) {
        m_leiste->setParent(info);
        spalte->insertWidget(1, m_leiste, 1);
    } else {
        m_dock = new QDockWidget(QStringLiteral("Funktionen"), &m_fenster);
        m_dock->setObjectName(QStringLiteral("DockFunktionen"));
        m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        m_dock->setWidget(m_leiste);
        m_fenster.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    }
    connect(m_leiste, &Funktionsleiste::briefschalterGeaendert, this, [this] { AdresseFuntion(); });
    connect(m_leiste, &Funktionsleiste::emailGeklickt, this,
            [this] { EmailStarten(m_fenster.dm(), m_adressat.email, m_adressat.emailanrede); });
    connect(m_leiste, &Funktionsleiste::internetGeklickt, this, [this] { LinkOhnePasswortOeffnen(m_adressat.internet); });
    connect(m_leiste, &Funktionsleiste::webdienstGewaehlt, this, &Funktionsbereich::webdienstOeffnen);
    connect(m_leiste, &Funktionsleiste::telefonGeklickt, this, &Funktionsbereich::telefonWaehlen);
    connect(m_leiste, &Funktionsleiste::auflegenGeklickt, this, &Funktionsbereich::auflegen);
    connect(m_leiste, &Funktionsleiste::geraetGewaehlt, this, [this](const QString &geraet) {
        GeraetWaehlen(geraet);
        m_leiste->setAuflegbar(AuflegenMoeglich());
        AdresseFuntion();
    });
    // Leaving the salutation edit saves what was typed.
    m_leiste->anredeEdit()->installEventFilter(this);
}

void Funktionsbereich::menuesAufbauen()
{
    QMenuBar *leiste = m_fenster.menuBar();
    if (QMenu *satz = menueMitText(leiste, QStringLiteral("Datensatz"))) {
        satz->addSeparator();
        satz->addAction(QStringLiteral("Adresse kopieren"), this, [this] { AdresseKopieren(false); })
            ->setObjectName(QStringLiteral("Action_Aktuelle_Adresse_kopieren"));
        satz->addAction(QStringLiteral("HauptT. Adresse kopieren"), this, [this] { AdresseKopieren(true); })
            ->setObjectName(QStringLiteral("Action_HauptAdresse_kopieren"));
        satz->addAction(kKundennummerHinweis, this, [this] { KundennummerErzeugen(); })
            ->setObjectName(QStringLiteral("Action_Kundennummer"));
        satz->addAction(QStringLiteral("Anschriftenformatierung bearbeiten"), this,
                        [this] { AnschriftenformatierungBearbeiten(); })
            ->setObjectName(QStringLiteral("Action_Anschriftenformatierung"));
    }
    // Before "Hilfe", which stays last.
    QAction *hilfe = nullptr;
    if (QMenu *h = menueMitText(leiste, QStringLiteral("Hilfe")))
        hilfe = h->menuAction();
    auto *export_ = new QMenu(QStringLiteral("E&xport"), leiste);
    leiste->insertMenu(hilfe, export_);
    export_->setObjectName(QStringLiteral("MenuExport"));
    export_->setToolTipsVisible(true);
    export_->addAction(QStringLiteral("Export in Tabellenkalkulation"), this, [this] { ExportTabellenkalkulation(); })
        ->setObjectName(QStringLiteral("ActionExportTabelle"));
    export_->addSeparator();
    for (const CsvZiel &ziel : CsvZiele()) {
        const QString befehl = ziel.befehl;
        QAction *a = export_->addAction(befehl, this, [this, befehl] { CsvExportieren(befehl); });
        if (befehl.contains(QStringLiteral("Siemens")))
            a->setToolTip(QStringLiteral("CSV-Datei erstellen für Siemens-Telefonanlage 4170/4175"));
    }
    export_->addSeparator();
    export_->addAction(QStringLiteral("Datenbank an neuen Pfad rausschreiben..."), this, [this] { ListeAlsDatenbank(); })
        ->setObjectName(QStringLiteral("ActionListeAlsDatenbank"));
    export_->addAction(QStringLiteral("Export-Anwendungen..."), this, [this] { Exporteinstellungen(); })
        ->setObjectName(QStringLiteral("ActionExporteinstellungen"));
    m_modulMenue = new QMenu(QStringLiteral("&Modul"), leiste);
    leiste->insertMenu(hilfe, m_modulMenue);
    m_modulMenue->setObjectName(QStringLiteral("MenuModul"));
    m_modulMenue->setToolTipsVisible(true);
    kundenmodulMenue();
}

void Funktionsbereich::kundenmodulMenue()
{
    m_modulMenue->clear();
    const QStringList module = Kundenmodule();
    for (const QString &modul : module) {
        QAction *a = m_modulMenue->addAction(modul, this, [this, modul] { ModulAusfuehren(modul); });
        a->setToolTip(QStringLiteral("Modul \"") + modul + QStringLiteral("\" ausführen"));
        a->setStatusTip(a->toolTip());
    }
    m_modulMenue->menuAction()->setVisible(!module.isEmpty());
}

void Funktionsbereich::feldhilfenEinrichten()
{
    for (int p = 1; p <= 15; ++p) {
        QWidget *seite = m_fenster.seitenWidget(p);
        if (!seite)
            continue;
        for (QWidget *w : seite->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            const bool doppelklick = istEmailNamensfeld(w) || name == u"H_KundenNr" || name == u"A_KundenNr" || name == u"H_Strasse"
                                     || name == u"A_Strasse" || name == u"H_OrdnerNr" || name.endsWith(u"_Internet")
                                     || name.endsWith(u"_FTP_Server") || name.endsWith(u"_Account_Server")
                                     || (p == 2 && name == u"U_Feld17");
            if (!doppelklick)
                continue;
            auto *memo = qobject_cast<QPlainTextEdit *>(w);
            (memo ? memo->viewport() : w)->installEventFilter(this);
            if (name.endsWith(u"_KundenNr")) {
                auto *knopf = new QToolButton(w->parentWidget());
                knopf->setObjectName(name == u"H_KundenNr" ? QStringLiteral("SpeedButtonKuNummer")
                                                           : QStringLiteral("SpeedButton217"));
                knopf->setText(QStringLiteral("+"));
                knopf->setAutoRaise(true);
                knopf->setToolTip(kKundennummerHinweis);
                if (auto *reihe = qobject_cast<QBoxLayout *>(w->parentWidget()->layout()))
                    reihe->insertWidget(reihe->indexOf(w) + 1, knopf);
                connect(knopf, &QToolButton::clicked, this, [this] { KundennummerErzeugen(); });
            }
        }
    }
}

// Page 10: the current notes record's value as a web address or stock number.
void Funktionsbereich::sonstigesKnoepfe()
{
    auto *seite = qobject_cast<Seitenpanel *>(m_fenster.seitenWidget(10));
    auto *reihe = seite ? qobject_cast<QBoxLayout *>(seite->knopfLeiste()->layout()) : nullptr;
    if (!reihe)
        return;
    auto knopf = [&](const char *name, const QString &text, auto tun) {
        auto *b = new QToolButton(seite->knopfLeiste());
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(text);
        reihe->insertWidget(0, b);
        connect(b, &QToolButton::clicked, this, tun);
        return b;
    };
    auto wert = [this] {
        const DataSet &n = *m_fenster.dm().TableN;
        return n.isActive() && !n.isEmpty() ? n.asString(QStringLiteral("Wert")).trimmed() : QString();
    };
    knopf("ToolButtonSonstigesWKN", QStringLiteral("WKN-Dienst aufrufen"), [this, wert] {
        const MerulProEinstellungen e = MerulProEinstellungenLesen(m_fenster.dm().programmschluessel());
        if (!wert().isEmpty())
            LinkOeffnen(WknAdresse(e.wkn1, wert(), e.wkn2));
    });
    knopf("ToolButtonSonstigesWeb", QStringLiteral("Internetadresse aufrufen"), [wert] { LinkOeffnen(wert()); });
}

void Funktionsbereich::datenbankGeoeffnet()
{
    Schalterleiste();
    Benutzerbutton();
    MenuErstellung3();
    kundenmodulMenue();
    AdresseFuntion();
}

// ---- page bar -----------------------------------------------------------------------------

void Funktionsbereich::Schalterleiste()
{
    const bool automatik = WahrheitswertLesen(programmWert(QStringLiteral("Schalterautomatik"), QStringLiteral("J")), true);
    m_seiteSichtbar = QList<bool>(16, true);
    m_seitenNamen = QStringList(16, QString());
    for (const Seitenknopf &k : ::Schalterleiste(m_fenster.dm(), automatik)) {
        m_seiteSichtbar[k.seite] = k.sichtbar;
        m_seitenNamen[k.seite] = k.name;
        if (QToolButton *knopf = m_fenster.seitenKnopf(k.seite)) {
            knopf->setText(k.name);
            knopf->setVisible(k.sichtbar);
            knopf->setToolTip(k.hinweis.mid(1));
            knopf->setStatusTip(k.hinweis);
        }
        if (auto *a = m_fenster.findChild<QAction *>(QStringLiteral("MenuSeite%1").arg(k.seite))) {
            a->setText(k.name);
            a->setVisible(k.sichtbar);
        }
    }
    // "Verschieben nach Seite" and "Kopieren nach Seite" of the "Datensatz" menu: pages 3 to 8.
    for (const char *name : {"MenuVerschieben", "MenuKopieren"}) {
        auto *menue = m_fenster.findChild<QMenu *>(QLatin1String(name));
        const QList<QAction *> eintraege = menue ? menue->actions() : QList<QAction *>();
        for (int i = 0; i < eintraege.size() && i < 6; ++i) {
            eintraege.at(i)->setText(seitenzielText(3 + i));
            eintraege.at(i)->setVisible(seiteSichtbar(3 + i));
            eintraege.at(i)->setStatusTip(SeitenzielHinweis());
        }
    }
}

bool Funktionsbereich::seiteSichtbar(int seite) const
{
    return seite < 0 || seite >= m_seiteSichtbar.size() || m_seiteSichtbar.at(seite);
}

QString Funktionsbereich::seitenzielText(int seite) const
{
    if (m_seitenNamen.value(seite).isEmpty())
        return KopierSeitenname(seite); // before a database gave the pages their names
    Seitenknopf k;
    k.seite = seite;
    k.name = m_seitenNamen.value(seite);
    return SeitenzielText(k);
}

// ---- field buttons --------------------------------------------------------------------------

void Funktionsbereich::Benutzerbutton()
{
    m_knoepfe->Benutzerbutton();
}

DataSet *Funktionsbereich::datensatzVon(const QWidget *feldWidget) const
{
    TDM &dm = m_fenster.dm();
    const QString kuerzel = feldWidget->objectName().section(u'_', 0, 0);
    if (kuerzel == u"A")
        return dm.TableA.get();
    if (kuerzel == u"U")
        return dm.TableU.get();
    if (kuerzel == u"N")
        return dm.TableN.get();
    return dm.Table1.get();
}

void Funktionsbereich::EmailVorschlaegeZeigen(QWidget *feldWidget, DataSet &ds, const QString &feld)
{
    TDM &dm = m_fenster.dm();
    const Satzwerte satz = SatzKopie(ds);
    const Vorschlagsdaten daten{satz.feld(QStringLiteral("VorName")), satz.feld(QStringLiteral("Name")),
                                satz.feld(QStringLiteral("Internet")), IstFirma(satz), &ds == dm.TableA.get()};
    const QStringList vorschlaege = EmailVorschlaege(daten, EmailAnbieter(NachschlageOrdner()));
    const QString liste = dm.arbeitsOrdner() + QStringLiteral("N_Emailvorschlaege.txt");
    if (vorschlaege.isEmpty() || !platform::writeTextLines(liste, vorschlaege))
        return;
    nachschlagedienst().nachschlagen(dm, feldWidget, feldWidget, ds, feld, liste);
}

void Funktionsbereich::N_Tabelle_Open(const Feldknopf &knopf, QWidget *feldWidget, QToolButton *knopfWidget, int seite)
{
    DataSet &ds = *datensatzVon(feldWidget);
    const QString feld = feldname(feldWidget);
    const QString wert = hatSatz(ds) && ds.hasField(feld) ? ds.asString(feld).trimmed() : QString();
    switch (knopf.typ) {
    case Nachschlageliste: {
        const Nachschlagedatei liste =
            NachschlagedateiFuer(knopf.tag, knopf.tabelle, feld, seite, hatSatz(ds) ? ds.asString(QStringLiteral("Staat")) : QString());
        const QString pfad = (liste.systemOrdner ? SystemtabellenOrdner() : NachschlageOrdner()) + liste.datei;
        OrdnerSicherstellen(QFileInfo(pfad).absolutePath());
        NachschlagelisteBereitstellen(pfad, liste.beispielname);
        nachschlagedienst().nachschlagen(m_fenster.dm(), feldWidget, knopfWidget, ds, feld, pfad);
        break;
    }
    case Kalender: {
        const QDate datum = QDate::fromString(wert.left(10), QStringLiteral("dd.MM.yyyy"));
        const std::optional<QDate> gewaehlt = KalenderDatumWaehlen(datum.isValid() ? datum : platform::now().date());
        if (gewaehlt) {
            Bearbeiten(ds);
            ds.setString(feld, gewaehlt->toString(QStringLiteral("dd.MM.yyyy")));
            m_fenster.dm().GeburtstagslisteAufbauen();
        }
        break;
    }
    case Email:
        // A new message with subject, salutation and signature, logged like every e-mail.
        if (!wert.isEmpty())
            EmailStarten(m_fenster.dm(), EmailEmpfaenger(wert, SatzKopie(ds), Emaileinstellungen::lesen().thunderbird),
                         m_adressat.emailanrede);
        break;
    case Internet:
    case Link:
        if (!wert.isEmpty())
            LinkOhnePasswortOeffnen(wert);
        break;
    case Wkn: {
        const MerulProEinstellungen e = MerulProEinstellungenLesen(m_fenster.dm().programmschluessel());
        LinkOeffnen(WknAdresse(e.wkn1, wert, e.wkn2));
        break;
    }
    case Telefonwahl:
        m_anwahlnummer = wert;
        m_anwahlfeld = feld;
        m_leiste->setAnwahlnummer(wert, waehlbar(wert));
        break;
    case Skype:
        if (!wert.isEmpty())
            SkypeAnruf(wert);
        break;
    default: break;
    }
}

void Funktionsbereich::beschriftungDoppelklick(const Feldknopf &knopf, int seite)
{
    TForm26 dialog(m_fenster.dm(), knopf.tag, seite, knopf.feld, m_knoepfe->typ(knopf.tag), &m_fenster);
    dialog.exec();
    if (dialog.uebernommen())
        Benutzerbutton();
}

// ---- the current addressee --------------------------------------------------------------

QString Funktionsbereich::programmWert(const QString &name, const QString &vorgabe) const
{
    const QString wert = platform::SettingsStore::readString(m_fenster.dm().programmschluessel() + QStringLiteral("\\System"), name);
    return wert.isEmpty() ? vorgabe : wert;
}

AdressatSchalter Funktionsbereich::schalter() const
{
    AdressatSchalter s;
    s.seite = m_fenster.aktuelleSeite();
    s.seitenschaltung = m_fenster.seitenschaltung();
    if (auto *seite12 = qobject_cast<Seitenpanel *>(m_fenster.seitenWidget(12)))
        s.weitereAdresseOffen = s.seite == 12 && seite12->weitereAdressenOffen();
    s.zuHaenden = m_leiste->zuHaenden();
    s.unpersoenlich = m_leiste->unpersoenlich();
    s.webdienst = m_leiste->webdienst();
    return s;
}

bool Funktionsbereich::waehlbar(const QString &nummer) const
{
    return !NurWaehlzeichen(nummer).isEmpty() && !GeraetProgramm(Anwahlgeraet()).isEmpty();
}

const Adressat &Funktionsbereich::AdresseFuntion()
{
    TDM &dm = m_fenster.dm();
    if (!dm.AlleOpen()) {
        m_adressat = Adressat();
        m_leiste->anzeigen(m_adressat, false, AuflegenMoeglich());
        return m_adressat;
    }
    m_adressat = AktuellerAdressat(dm, schalter());
    DataSet *quelle = Quelltabelle(dm, m_adressat.anredeQuelle);
    if (quelle != m_anredeQuelle) {
        delete m_anredeBindung;
        m_anredeBindung = quelle ? new FeldBindung(dm, quelle, QStringLiteral("PE_Dok_Anrede"), m_leiste->anredeEdit()) : nullptr;
        m_anredeQuelle = quelle;
    }
    m_anwahlnummer.clear();
    m_anwahlfeld.clear();
    m_leiste->anzeigen(m_adressat, waehlbar(m_adressat.telefon), AuflegenMoeglich());
    if (!m_leiste->anredeEdit()->hasFocus())
        m_leiste->anredeEdit()->setCursorPosition(0); // the salutation's start, not its end
    return m_adressat;
}

void Funktionsbereich::MenuErstellung3()
{
    QStringList namen;
    DataSet &w = *m_fenster.dm().TableW;
    if (w.isActive() && w.hasField(QStringLiteral("Bezeichnung"))) {
        const int spalte = engine::indexOfField(w.fieldDefs(), QStringLiteral("Bezeichnung"));
        for (int zeile = 0; zeile < w.recordCount(); ++zeile) {
            const QString name = w.stringAt(zeile, spalte).trimmed();
            if (!name.isEmpty())
                namen.append(name);
        }
    }
    auto finden = [&namen](const QString &name) {
        for (const QString &n : namen)
            if (n.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return n;
        return QString();
    };
    QString gezeigt = finden(programmWert(QStringLiteral("LastWebIndex"), QString()));
    if (gezeigt.isEmpty())
        gezeigt = finden(QStringLiteral("Karte"));
    // The shipped services name their map "Karte (...)": the button is never left without one.
    for (const QString &n : std::as_const(namen)) {
        if (gezeigt.isEmpty() && n.startsWith(QStringLiteral("Karte"), Qt::CaseInsensitive))
            gezeigt = n;
    }
    if (gezeigt.isEmpty())
        gezeigt = namen.value(0, QStringLiteral("Karte"));
    m_leiste->setWebdienste(namen, gezeigt);
}

void Funktionsbereich::webdienstOeffnen(const QString &name)
{
    m_leiste->setWebdienst(name);
    platform::SettingsStore::writeString(m_fenster.dm().programmschluessel() + QStringLiteral("\\System"),
                                         QStringLiteral("LastWebIndex"), name);
    AdresseFuntion();
    LinkOeffnen(m_adressat.weblink);
}

bool Funktionsbereich::telefonWaehlen()
{
    const QString nummer = m_anwahlnummer.isEmpty() ? m_adressat.telefon : m_anwahlnummer;
    const QString feld = m_anwahlfeld.isEmpty() ? QStringLiteral("Telefon") : m_anwahlfeld;
    const Anwahlbefehl befehl = AnwahlBefehl(nummer);
    const bool aktiv = Anwaehlen(nummer);
    if (!befehl.programmFehlt && !befehl.nummer.isEmpty())
        anrufProtokollieren(feld, befehl.nummer);
    m_leiste->setAuflegbar(AuflegenMoeglich());
    return aktiv;
}

void Funktionsbereich::anrufProtokollieren(const QString &feld, const QString &nummer)
{
    const QString text = QStringLiteral("Anruf: ") + feld + u' ' + nummer;
    Protokoll(text);
    // Entered in the journal like a created document, without a file.
    if (TDM::JournalEingeschaltet(TDM::JournalArt::Anruf))
        m_fenster.dm().JournalEintrag(text);
}

void Funktionsbereich::auflegen()
{
    Auflegen();
    m_leiste->setAuflegbar(AuflegenMoeglich());
}

// ---- customer number ------------------------------------------------------------------------

DataSet *Funktionsbereich::adressquelle() const
{
    TDM &dm = m_fenster.dm();
    return m_fenster.aktuelleSeite() == 3 && hatSatz(*dm.TableA) ? dm.TableA.get() : dm.Table1.get();
}

bool Funktionsbereich::KundennummerErzeugen()
{
    const QString nummer = NeueGeschaeftsnummer(QStringLiteral("Ku"), QStringLiteral("eine neue Kundennummer"));
    DataSet &ds = *adressquelle();
    if (nummer.isEmpty() || !ds.isActive())
        return false;
    Bearbeiten(ds);
    ds.setString(QStringLiteral("KundenNr"), nummer);
    return true;
}

// ---- export ---------------------------------------------------------------------------------

int Funktionsbereich::ExportTabellenkalkulation()
{
    TDM &dm = m_fenster.dm();
    const int anzahl = ListenExport(dm);
    if (anzahl <= 0)
        return anzahl;
    Protokoll(QStringLiteral("DB export    ") + ExportTextdatei());
    const QFileInfo tabelle(ExportTabelle());
    DataSet arbeit(tabelle.absolutePath() + u'/', tabelle.fileName());
    SelbstDBExport(arbeit, QStringLiteral("TK"));
    return anzahl;
}

QString Funktionsbereich::CsvExportieren(const QString &befehl)
{
    const CsvZiel *ziel = CsvZielFuer(befehl);
    if (!ziel)
        return {};
    const QString datei = CsvExport(m_fenster.dm(), *ziel);
    if (!datei.isEmpty())
        platform::meldung(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" wurde geschrieben."));
    return datei;
}

bool Funktionsbereich::ListeAlsDatenbank(const QString &pfad)
{
    TDM &dm = m_fenster.dm();
    QString ziel = pfad;
    if (ziel.isEmpty()) {
        const std::optional<QString> gewaehlt = platform::userInteraction().chooseSaveFile(
            QStringLiteral("Datenbank an neuen Pfad rausschreiben..."),
            dm.datenbankOrdner() + QStringLiteral("Neue_Datenbankdatei.db"), QStringLiteral("Tabellen (*.db)"));
        if (!gewaehlt || gewaehlt->trimmed().isEmpty())
            return false;
        ziel = *gewaehlt;
    }
    const QFileInfo info(ziel);
    OrdnerSicherstellen(info.absolutePath());
    if (ListenExport(dm, info.absoluteFilePath()) <= 0)
        return false;
    DateiOeffnen(info.absolutePath() + u'/');
    return true;
}

void Funktionsbereich::Exporteinstellungen()
{
    TFormExport dialog(&m_fenster);
    dialog.exec();
    ::Exporteinstellungen();
}

// ---- customer modules, clipboard ----------------------------------------------------------

QString Funktionsbereich::ModulAusfuehren(const QString &modul)
{
    m_fenster.seiteAnzeigen(1);
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        return {};
    const QString id = ModulExecute(m_fenster.dm(), modul, text);
    if (!id.isEmpty() && m_fenster.dm().Table1->locate(QStringLiteral("ID_0"), id))
        m_fenster.SeitenCheck();
    return id;
}

void Funktionsbereich::AdresseKopieren(bool hauptadresse)
{
    if (hauptadresse && m_fenster.aktuelleSeite() != 1)
        m_fenster.seiteAnzeigen(1);
    QApplication::clipboard()->setText(QString(AdresseFuntion().anschrift).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Funktionsbereich::AnschriftenformatierungBearbeiten()
{
    const DataSet *quelle = Quelltabelle(m_fenster.dm(), HoleTabellenzuweisung(m_fenster.dm(), schalter()).adresse);
    const QString staat = quelle && hatSatz(*quelle) ? quelle->asString(QStringLiteral("Staat")) : QString();
    const QFileInfo vorlage(AnschriftVorlagenDatei(NachschlageOrdner(), staat));
    nachschlagedienst().bearbeiten(vorlage.absolutePath() + u'/', vorlage.fileName());
}

void Funktionsbereich::beenden()
{
    AnwahlBeenden();
}

// ---- double clicks --------------------------------------------------------------------------

namespace {

// Writing the record does not repaint its bound field: the value is shown with the cursor at its
// end, where the user goes on typing.
void feldZeigen(QWidget *w, const QString &text)
{
    if (auto *zeile = qobject_cast<QLineEdit *>(w)) {
        zeile->setText(text);
        zeile->setCursorPosition(text.size());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
        memo->moveCursor(QTextCursor::End);
    }
}

} // namespace

bool Funktionsbereich::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_leiste->anredeEdit() && ereignis->type() == QEvent::FocusOut && m_anredeQuelle) {
        if (m_anredeQuelle->isEditing() && m_anredeQuelle->isModified())
            m_fenster.dm().Posten(*m_anredeQuelle);
        return false;
    }
    if (ereignis->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(objekt, ereignis);
    auto *w = qobject_cast<QWidget *>(objekt);
    if (auto *memo = w ? qobject_cast<QPlainTextEdit *>(w->parentWidget()) : nullptr; memo && memo->viewport() == w)
        w = memo;
    if (!w)
        return false;
    const QString name = w->objectName();
    const QString feld = feldname(w);
    DataSet &ds = *datensatzVon(w);
    if (name.endsWith(u"_KundenNr")) {
        KundennummerErzeugen();
        return true;
    }
    if (!ds.isActive() || !ds.hasField(feld))
        return false;
    if (istEmailNamensfeld(w)) {
        if (!hatSatz(ds) || !ds.asString(feld).trimmed().isEmpty())
            return false;
        EmailVorschlaegeZeigen(w, ds, feld);
        return true;
    }
    if (feld == u"Strasse") {
        const QString text = ds.asString(feld);
        if (text.isEmpty())
            return true;
        Bearbeiten(ds);
        ds.setString(feld, text + (text.endsWith(u' ') ? QStringLiteral("Straße ") : QStringLiteral("straße ")));
        feldZeigen(w, ds.asString(feld));
        return true;
    }
    if (feld == u"OrdnerNr") {
        Bearbeiten(ds);
        ds.setString(feld, ds.asString(QStringLiteral("KundenNr")));
        feldZeigen(w, ds.asString(feld));
        return true;
    }
    // An empty web, account or FTP field gets the start of an address.
    if (ds.asString(feld).trimmed().isEmpty()) {
        Bearbeiten(ds);
        ds.setString(feld, Linkvorgabe(feld));
        feldZeigen(w, ds.asString(feld));
        return true;
    }
    return false;
}
