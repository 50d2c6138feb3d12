// The appointment store on a temporary folder with a fixed clock.
#include "TerminOrdner.h"

#include <M_Ostral_Start.h>
#include <SettingsStore.h>

#include <QProcess>
#include <QTest>

class TestTermin : public QObject
{
    Q_OBJECT

private slots:
    void einstellungenLegenOrdnerUndSteuerdateienAn()
    {
        TerminOrdner t;
        QCOMPARE(TerminPfad(), t.basis);
        QCOMPARE(Termine().Terminordner, t.basis);
        QCOMPARE(Termine().ToDoDatei, t.basis + "ToDoList.ini");
        QVERIFY(QFileInfo(t.basis + "Alt").isDir());
        QCOMPARE(Vorlagezeiten().size(), 48);
        QCOMPARE(Vorlagezeiten().at(17), "08:30");
        QVERIFY(Schlagwoerter().contains("Rückruf"));
        QVERIFY(Terminvorlagen().contains("termin96.txt"));
        QVERIFY(TerminvorlageUebernehmen("termin24.txt"));
        QCOMPARE(Vorlagezeiten().size(), 24);
        BenutzerWertSchreiben("Arbeitszeitdezimal", "7,5");
        TerminEinstellungenLaden();
        QCOMPARE(Termine().Arbeitszeitbeginn, 7.5);
        BenutzerWertSchreiben("Arbeitszeitdezimal", QString());
    }

    void altern()
    {
        TerminOrdner t; // today 15.03.2024
        QVERIFY(t.schreiben(t.tag(-365), {"10:000 genau ein Jahr"}));
        QVERIFY(t.schreiben(t.tag(-366), {"10:000 älter"}));
        QVERIFY(t.schreiben(t.tag(-1), {"09:300 Steuerberater", "10:001 erledigt", "11:00", "14:000 Zahnarzt"}));
        QVERIFY(t.schreiben(t.tag(0), {"08:000 heute"}));
        QVERIFY(t.schreiben(t.tag(3), {"08:000 bald"}));
        QVERIFY(t.schreiben(t.basis + "notiz.ter", {"kein Datum"}));
        QVERIFY(t.schreiben(t.basis + "2024-13-45.ter", {"kein Datum"}));
        QVERIFY(t.schreiben(t.basis + "2024-03-18.TER", {"08:000 große Endung"}));
        QVERIFY(t.schreiben(t.basis + "2024-03-19.txt", {"08:000 andere Endung"}));

        const auto aktuell = TerminlisteEinlesen(0);
        QVERIFY(aktuell);
        QCOMPARE(*aktuell, (QStringList{"2024-03-15.ter", "2024-03-18.TER", "2024-03-18.ter"}));
        QVERIFY(QFileInfo::exists(t.tag(-365, "Alt/")));
        QVERIFY(QFileInfo::exists(t.tag(-1, "Alt/")));
        QVERIFY(QFileInfo::exists(t.tag(-366, "Archiv/")));
        QVERIFY(!QFileInfo::exists(t.tag(-1)));
        QVERIFY(QFileInfo::exists(t.basis + "notiz.ter"));
        QVERIFY(QFileInfo::exists(t.basis + "2024-13-45.ter"));

        // Yesterday's open entries are in the to-do list once, with yesterday's date and the
        // entry's time; the done entry and the bare time are not.
        // (in the folder's order of the files)
        QStringList todo = t.lesen(t.basis + "ToDoList.ini");
        todo.sort();
        QCOMPARE(todo, (QStringList{"2023-03-16 10:000 genau ein Jahr", "2024-03-14 09:300 Steuerberater",
                                    "2024-03-14 14:000 Zahnarzt"}));

        // "Vorbei" lists the past year; days of today or later (a clock set back) go home.
        platform::setNow(QDateTime(QDate(2024, 3, 13), QTime(9, 0)));
        const auto vorbei = TerminlisteEinlesen(1);
        QVERIFY(vorbei);
        QCOMPARE(*vorbei, QStringList{"2023-03-16.ter"});
        QVERIFY(QFileInfo::exists(t.tag(1)));
        QCOMPARE(Termine().Terminordner, t.basis + "Alt/");
        const auto archiv = TerminlisteEinlesen(2);
        QCOMPARE(*archiv, QStringList{"2023-03-15.ter"});

        // Reading again does not carry the same entries a second time, even when a task was
        // marked done meanwhile.
        platform::setNow(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        QList<ToDoZeile> zeilen = ToDoListeLaden();
        for (ToDoZeile &z : zeilen)
            z.status = "1";
        ToDoBlattSave(zeilen);
        QVERIFY(QFileInfo::exists(t.tag(-1))); // moved home while the clock stood on the 13th
        TerminlisteEinlesen(0);
        todo = t.lesen(t.basis + "ToDoList.ini");
        QCOMPARE(todo.size(), 3);
        QVERIFY(todo.contains("2024-03-14 09:301 Steuerberater"));
    }

    void unerreichbarerOrdnerLaesstListe()
    {
        TerminOrdner t;
        QVERIFY(QDir(t.basis).removeRecursively());
        QVERIFY(!TerminlisteEinlesen(0));
        QVERIFY(!QFileInfo::exists(t.basis));
    }

    void verschiebenBehaeltZielinhalt()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(-2), {"09:001 von hier", "10:000 neu"}));
        QVERIFY(t.schreiben(t.tag(-2, "Alt/"), {"09:000 von dort", "12:000 nur dort"}));
        TerminlisteEinlesen(0);
        QVERIFY(!QFileInfo::exists(t.tag(-2)));
        QCOMPARE(t.lesen(t.tag(-2, "Alt/")), (QStringList{"09:001 von hier", "10:000 neu", "12:000 nur dort"}));
    }

    void tagesblattSpeichern()
    {
        TerminOrdner t;
        Termine().Tagesdatei = t.tag(2);
        QVERIFY(!TagesdateiLaden());
        QCOMPARE(Termine().Tageszeilen.size(), 48); // the template times
        const QList<Tageszeile> zeilen = {{"14:00", "Zahnarzt", "1"},
                                          {"09:30", "Steuer\tberater\r\nanrufen", ""},
                                          {"10:00", "   ", "0"},
                                          {"10:15", "b-termin", "0"}};
        QCOMPARE(TagesblattSpeichern(zeilen), Tagesspeicherung::Geschrieben);
        QCOMPARE(TerminOrdner::roh(t.tag(2)),
                 QByteArray("09:300 Steuer berater  anrufen\r\n10:150 b-termin\r\n14:001 Zahnarzt\r\n"));
        QVERIFY(TagOffen(t.tag(2)));
        QCOMPARE(TagesblattSpeichern({{"09:30", "", ""}, {"14:00", " ", "1"}}), Tagesspeicherung::Geloescht);
        QVERIFY(!QFileInfo::exists(t.tag(2)));
        QCOMPARE(TagesblattSpeichern({{"09:30", "", ""}}), Tagesspeicherung::Nichts);
    }

    void tagZustand_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("offen");
        QTest::newRow("two of three done") << QStringList{"08:001 a", "09:001 b", "10:000 c"} << true;
        QTest::newRow("all done") << QStringList{"08:001 a", "09:001 b", "10:001 c"} << false;
        QTest::newRow("bare times only") << QStringList{"08:00", "09:00"} << false;
        QTest::newRow("older format") << QStringList{"08:00  a"} << true;
    }
    void tagZustand()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, offen);
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(0), zeilen));
        QCOMPARE(TagOffen(t.tag(0)), offen);
    }

    void windows1252WirdGelesenUndUtf8Geschrieben()
    {
        TerminOrdner t;
        QFile f(t.tag(0));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("09:000 M\xFCller \x80 anrufen\r\n");
        f.close();
        Termine().Tagesdatei = t.tag(0);
        QVERIFY(TagesdateiLaden());
        QCOMPARE(Termine().Tageszeilen, QStringList{"09:000 Müller € anrufen"});
        QCOMPARE(TagesblattSpeichern({{"09:00", "Müller € anrufen", "1"}}), Tagesspeicherung::Geschrieben);
        QCOMPARE(TerminOrdner::roh(t.tag(0)), QStringLiteral("09:001 Müller € anrufen\r\n").toUtf8());
    }

    void tagesblattZeilen()
    {
        const QStringList vorlage = {"09:00", "09:30", "10:00", "10:30", "11:00"};
        int erste = -2;
        const QList<Tageszeile> z = TagesblattZeilen(
            vorlage, {"07:150 früh", "10:150 Viertel", "10:001 erst", "10:000 später gewinnt", "11:00", "0"}, &erste);
        QStringList zeiten;
        for (const Tageszeile &r : z)
            zeiten << r.zeit;
        QCOMPARE(zeiten, (QStringList{"07:15", "09:00", "09:30", "10:00", "10:15", "10:30", "11:00"}));
        QCOMPARE(z.at(4).text, "Viertel");
        QCOMPARE(z.at(3).text, "später gewinnt");
        QCOMPARE(z.at(3).status, "0");
        QCOMPARE(z.at(6).text, QString());
        QCOMPARE(erste, 3);
        TagesblattZeilen(vorlage, {"07:150 nur fremde Zeit"}, &erste);
        QCOMPARE(erste, -1);
    }

    void tagesText()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.basis + "2010-03-08.ter", {"09:300 Steuerberater", "14:001 Zahnarzt"}));
        QVERIFY(t.schreiben(t.basis + "2010-03-09.ter", {"09:30", "10:00"}));
        QCOMPARE(TagesText("2010-03-08.ter", true), " Mo. 08.03.  Steuerberater");
        const QString einzug = "\r\n" + QString(13, ' ');
        QCOMPARE(TagesText("2010-03-08.ter", false),
                 " Mo. 08.03.  09:30  Steuerberater" + einzug + "14:00  Zahnarzt" + einzug);
        QCOMPARE(TagesText("2010-03-09.ter", false), " Di. 09.03.  ");
        QCOMPARE(TagesdateiDatum("2010-03-07.ter"), "07.03.2010");
        QCOMPARE(TagesdateiDatum("  "), QString());
    }

    void toDoListe()
    {
        TerminOrdner t;
        QVERIFY(ToDoListeLaden().isEmpty());
        QList<ToDoZeile> z = {{"2024-03-15 09:00", "Angebot schreiben", ""},
                              {"2024-03-15 09:05", "   ", "1"},
                              {"2024-03-14 10:00", "Rückruf\tMeier", "1"}};
        z = ToDoBlattSave(z);
        QCOMPARE(TerminOrdner::roh(t.basis + "ToDoList.ini"),
                 QByteArray("2024-03-15 09:000 Angebot schreiben\r\n2024-03-14 10:001 R\xC3\xBC" "ckruf Meier\r\n"));
        QCOMPARE(z.size(), 2);
        QCOMPARE(ToDoListeLaden().at(1).status, "1");
        QCOMPARE(ToDoDruckzeilen(), QStringList{"Angebot schreiben"});
        z[0].status = "1";
        ToDoBlattSave(z);
        QVERIFY(ToDoDruckzeilen().isEmpty());
    }

    // Another workstation changed the list since it was loaded here: its carried-over task,
    // its state change and its deletion survive this workstation's save.
    void toDoBehaeltAndererPlatzAenderungen()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.basis + "ToDoList.ini",
                            {"2024-03-15 09:000 eins", "2024-03-15 09:010 zwei", "2024-03-15 09:020 drei"}));
        QList<ToDoZeile> hier = ToDoListeLaden();
        QVERIFY(t.schreiben(t.basis + "ToDoList.ini", {"2024-03-15 09:001 eins", "2024-03-15 09:020 drei",
                                                      "2024-03-14 10:000 übernommen"}));
        hier[2].status = "1";                                   // done here
        hier.append({"2024-03-15 09:30", "neu hier", ""});      // added here
        hier.removeAt(1);                                       // "zwei" gone there anyway
        const QList<ToDoZeile> jetzt = ToDoBlattSave(hier);
        QCOMPARE(t.lesen(t.basis + "ToDoList.ini"),
                 (QStringList{"2024-03-15 09:001 eins", "2024-03-15 09:021 drei", "2024-03-15 09:300 neu hier",
                              "2024-03-14 10:000 übernommen"}));
        QCOMPARE(jetzt.size(), 4);
        // what this workstation deletes stays deleted
        QList<ToDoZeile> weiter = jetzt;
        weiter.removeFirst();
        ToDoBlattSave(weiter);
        QCOMPARE(t.lesen(t.basis + "ToDoList.ini").size(), 3);
    }

    // A save keeps the entry another workstation added to the same day since it was loaded
    // here, and removes only what was removed here.
    void tagBehaeltAndererPlatzEintraege()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(1), {"09:000 alt", "10:000 bleibt"}));
        Termine().Tagesdatei = t.tag(1);
        TagesdateiLaden();
        QVERIFY(t.schreiben(t.tag(1), {"09:000 alt", "10:001 dort erledigt", "12:000 dort neu"}));
        QCOMPARE(TagesblattSpeichern({{"09:00", "", ""}, {"10:00", "bleibt", "0"}, {"11:00", "hier neu", ""}}),
                 Tagesspeicherung::Geschrieben);
        QCOMPARE(t.lesen(t.tag(1)), (QStringList{"10:001 dort erledigt", "11:000 hier neu", "12:000 dort neu"}));
        QCOMPARE(Termine().Tageszeilen, t.lesen(t.tag(1)));
    }

    void zweiPlaetzeSpeichernGleichzeitig_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("day file") << "tag";
        QTest::newRow("to-do list") << "todo";
    }
    void zweiPlaetzeSpeichernGleichzeitig()
    {
        QFETCH(QString, art);
        TerminOrdner t;
        const QString start = t.tmp.path() + "/los";
        const int plaetze = 4, anzahl = 6;
        QList<QProcess *> prozesse;
        for (int p = 0; p < plaetze; ++p) {
            auto *proc = new QProcess(this);
            proc->start(TERMINSCHREIBER, {t.basis, art, QString::number(p), QString::number(anzahl), start});
            QVERIFY(proc->waitForStarted());
            prozesse << proc;
        }
        QTest::qWait(200);
        QFile(start).open(QIODevice::WriteOnly);
        for (QProcess *proc : prozesse) {
            QVERIFY(proc->waitForFinished(60000));
            QCOMPARE(proc->exitCode(), 0);
            delete proc;
        }
        const QString datei = art == "tag" ? t.basis + "2024-03-20.ter" : t.basis + "ToDoList.ini";
        const QStringList zeilen = t.lesen(datei);
        QCOMPARE(zeilen.size(), plaetze * anzahl);
        for (int p = 0; p < plaetze; ++p) {
            for (int k = 0; k < anzahl; ++k) {
                const QString text = QStringLiteral("Platz %1 Eintrag %2").arg(p).arg(k);
                QVERIFY2(std::any_of(zeilen.cbegin(), zeilen.cend(), [&](const QString &z) { return z.endsWith(text); }),
                         qPrintable(text));
            }
        }
        QVERIFY(QDir(t.basis).entryList({"*.lock"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void aufgabeSchliesstTermin()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(-3), {"10:000 Besprechung", "11:000 Anruf"}));
        TerminlisteEinlesen(0);
        QList<ToDoZeile> z = ToDoListeLaden();
        QCOMPARE(z.size(), 2);
        QCOMPARE(z.at(0).stempel, "2024-03-12 10:00");
        QVERIFY(ToDoErledigtInTagesdatei(z.at(0).stempel));
        QCOMPARE(t.lesen(t.tag(-3, "Alt/")), (QStringList{"10:001 Besprechung", "11:000 Anruf"}));
        QVERIFY(TagOffen(t.tag(-3, "Alt/")));
        QVERIFY(ToDoErledigtInTagesdatei(z.at(1).stempel));
        QVERIFY(!TagOffen(t.tag(-3, "Alt/")));
        QVERIFY(!ToDoErledigtInTagesdatei("2024-03-12 12:00"));
        QVERIFY(!ToDoErledigtInTagesdatei("2024-03-1"));
        QVERIFY(!ToDoErledigtInTagesdatei("2024-03-12"));
        QVERIFY(!ToDoErledigtInTagesdatei("2020-01-01 10:00"));
    }

    void tageErledigtSetzen()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(1), {"08:000 a", "08:30", "09:001 b"}));
        QVERIFY(t.schreiben(t.tag(2), {"10:000 c"}));
        Termine().GeladenesDatum = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
        TageErledigtSetzen({t.tag(1), t.tag(2)});
        QCOMPARE(t.lesen(t.tag(1)), (QStringList{"08:001 a", "08:30", "09:001 b"}));
        QCOMPARE(t.lesen(t.tag(2)), QStringList{"10:001 c"});
        QCOMPARE(Termine().GeladenesDatum.date(), QDate(2024, 3, 14));
        TageErledigtSetzen({t.tag(2), t.tag(1)});
        QCOMPARE(t.lesen(t.tag(1)), (QStringList{"08:000 a", "08:30", "09:000 b"}));
    }

    void termineUpdaten()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(1), {"08:00  alte Form", "08:30", "", "09:001 schon erledigt"}));
        QVERIFY(t.schreiben(t.tag(2), {"10:000 neue Form"}));
        QStringList gesehen;
        QCOMPARE(TermineUpdaten(t.basis, [&](const QString &n) { gesehen << n; }), 1);
        QCOMPARE(gesehen.size(), 2);
        QCOMPARE(t.lesen(t.tag(1)), (QStringList{"08:000 alte Form", "09:001 schon erledigt"}));
        QCOMPARE(t.lesen(t.tag(2)), QStringList{"10:000 neue Form"});
        QCOMPARE(TermineUpdaten(t.basis), 0);
    }

    void morgenErinnerung()
    {
        TerminOrdner t;
        QVERIFY(MorgenErinnerung(QString()));
        QVERIFY(t.fragen.asked().isEmpty());
        QVERIFY(t.schreiben(t.tag(1), {"09:300 Steuerberater", "10:001 erledigt", "11:00", "12:000"}));
        t.fragen.queueButton(platform::Button::Cancel);
        QVERIFY(!MorgenErinnerung("Geburtstag: 16.03. Muster Max  50"));
        QCOMPARE(t.fragen.asked().size(), 1);
        QCOMPARE(t.fragen.asked().first().text, "Vergessen Sie Morgen Ihre Termine nicht!\n"
                                                "Geburtstag: 16.03. Muster Max  50\n09:30  Steuerberater");
        QCOMPARE(t.fragen.asked().first().buttons, platform::Button::Ok | platform::Button::Cancel);
        QVERIFY(MorgenErinnerung(QString()));
    }

    void listeUndAuswahl()
    {
        QCOMPARE(DiffText(QDate(2024, 5, 3), QDate(2024, 5, 12), QDate(2024, 3, 15)), "Mark.  10 Tage / 1 Wo. 3 Tage");
        QCOMPARE(DiffText(QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 15)), "Diff.  14 Tage / 2 Wo. 0 Tage");
        QCOMPARE(DiffText(QDate(2024, 3, 15), QDate(2024, 3, 15), QDate(2024, 3, 15)), "Diff.  0 Tage / 0 Wo. 0 Tage");
        const QStringList namen = {"2024-05-01.ter", "2024-05-03.ter", "2024-05-07.ter", "2024-05-12.ter", "2024-05-13.ter"};
        QCOMPARE(AuswahlFuerZeitraum(namen, QDate(2024, 5, 3), QDate(2024, 5, 12), {}), (QList<int>{1, 2, 3}));
        QCOMPARE(AuswahlFuerZeitraum(namen, QDate(2024, 5, 7), QDate(2024, 5, 7), "/x/2024-05-07.ter"), QList<int>{2});
        QCOMPARE(AuswahlFuerZeitraum(namen, QDate(2024, 5, 8), QDate(2024, 5, 8), "/x/2024-05-08.ter"), QList<int>{});
    }

    void terminlisteDrucken()
    {
        TerminOrdner t;
        QVERIFY(t.schreiben(t.tag(1), {"08:001 a"}));
        QVERIFY(t.schreiben(t.tag(2), {"09:000 b"}));
        const QStringList namen = {TagesdateiName(t.heute().addDays(1)), TagesdateiName(t.heute().addDays(2)), "2030-01-01.ter"};
        QCOMPARE(TerminlisteDruckzeilen(namen, false).size(), 1);
        QVERIFY(TerminlisteDruckzeilen(namen, false).first().contains("09:00  b"));
        QCOMPARE(TerminlisteDruckzeilen(namen, true).size(), 2);
        QVERIFY(TerminlisteDruckzeilen(namen.mid(0, 1), false).isEmpty());
    }

    void kalenderFehltSagtEsDeutlich()
    {
        TerminOrdner t;
        QVERIFY(ProgrammPfad("Kalender").isEmpty());
        QVERIFY(!KalenderDatumHolen());
        QCOMPARE(t.fragen.asked().size(), 1);
        QVERIFY(t.fragen.asked().first().text.startsWith("Der Jahreskalender \"Kalender\" ist nicht installiert"));
        QVERIFY(!KalenderStarten());
        QCOMPARE(t.fragen.asked().size(), 2);
    }

    void kalenderGibtEinDatumZurueck()
    {
        TerminOrdner t;
        QVERIFY(ProgrammRegistrieren("Kalender", KALENDERATTRAPPE));
        Termine().GewaehltesDatum = QDateTime(QDate(2024, 3, 20), QTime(0, 0));
        const auto tag = KalenderDatumHolen();
        platform::SettingsStore::deleteKey("Software\\Velbrin\\Kalender");
        QCOMPARE(tag, std::optional<QDate>(QDate(2024, 3, 27)));
        QCOMPARE(Termine().GewaehltesDatum.date(), QDate(2024, 3, 27));
        QVERIFY(t.fragen.asked().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTermin)
#include "tst_termin.moc"
