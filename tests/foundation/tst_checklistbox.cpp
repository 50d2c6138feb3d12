#include "M_CheckListbox.h"
#include "M_Operation.h"

#include <SettingsStore.h>

#include <QTemporaryDir>
#include <QTest>

using platform::SettingsStore;

class TestCheckListbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void comboVerlaufNeuesteZuerstHoechstens30();
    void comboEintragWandertNachOben_data();
    void comboEintragWandertNachOben();
    void comboLadenWaehltErstenEintrag();
    void haekchenlisteRundreise();
    void eintraegeMitSonderzeichen();
    void kontextMitUndOhneBackslash();
    void doppelklick();
    void auswahlLoeschen_data();
    void auswahlLoeschen();

private:
    QTemporaryDir m_dir;
};

namespace {

ListenInhalt combo(const QString &name, bool editierbar)
{
    ListenInhalt l;
    l.art = ListenInhalt::Art::ComboBox;
    l.name = name;
    l.editierbar = editierbar;
    return l;
}

ListenInhalt haekchenliste(const QStringList &eintraege, const QList<bool> &haekchen)
{
    ListenInhalt l;
    l.art = ListenInhalt::Art::Haekchenliste;
    l.name = QStringLiteral("CheckListBoxFelder");
    l.eintraege = eintraege;
    l.haekchen = haekchen;
    return l;
}

} // namespace

void TestCheckListbox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SettingsStore::setRootFolder(m_dir.path() + QLatin1Char('/'));
    OperationStart(QStringLiteral("ListenProbe"), false);
}

void TestCheckListbox::cleanupTestCase()
{
    SettingsStore::setRootFolder(QString());
}

void TestCheckListbox::init()
{
    SettingsStore::deleteKey(Programmschluessel() + QStringLiteral("\\ComboBoxen"));
    SettingsStore::deleteKey(Programmschluessel() + QStringLiteral("\\CheckListBoxen"));
}

void TestCheckListbox::comboVerlaufNeuesteZuerstHoechstens30()
{
    ListenInhalt box = combo(QStringLiteral("ComboBoxSuche"), true);
    for (int i = 1; i <= 31; ++i) {
        box.text = QStringLiteral("Suche %1").arg(i);
        ListenZustandSpeichern(box, QStringLiteral("Suchen"));
    }
    ListenInhalt geladen = combo(QStringLiteral("ComboBoxSuche"), true);
    ListenZustandLaden(geladen, QStringLiteral("Suchen"), false);
    QCOMPARE(geladen.eintraege.size(), MaxComboEintraege);
    QCOMPARE(geladen.eintraege.first(), QStringLiteral("Suche 31"));
    QCOMPARE(geladen.eintraege.last(), QStringLiteral("Suche 2"));
    QCOMPARE(box.eintraege, geladen.eintraege);
}

void TestCheckListbox::comboEintragWandertNachOben_data()
{
    QTest::addColumn<bool>("editierbar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QStringList>("verlauf");
    const QStringList vorher{QStringLiteral("Meier"), QStringLiteral("Müller"), QStringLiteral("Schulz")};
    QTest::newRow("editierbar: neuer Text") << true << "Lehmann" << 2
                                            << QStringList{"Lehmann", "Meier", "Müller", "Schulz"};
    QTest::newRow("editierbar: vorhandener Text") << true << "Schulz" << 0
                                                  << QStringList{"Schulz", "Meier", "Müller"};
    QTest::newRow("editierbar: andere Schreibung") << true << "müller" << 0
                                                   << QStringList{"müller", "Meier", "Schulz"};
    QTest::newRow("Auswahlliste: gewählter Eintrag") << false << "ignoriert" << 1
                                                     << QStringList{"Müller", "Meier", "Schulz"};
    QTest::newRow("leerer Text ändert nichts") << true << "" << -1 << vorher;
}

void TestCheckListbox::comboEintragWandertNachOben()
{
    QFETCH(bool, editierbar);
    QFETCH(QString, text);
    QFETCH(int, auswahl);
    QFETCH(QStringList, verlauf);

    ListenInhalt box = combo(QStringLiteral("ComboBoxName"), editierbar);
    box.eintraege = {QStringLiteral("Meier"), QStringLiteral("Müller"), QStringLiteral("Schulz")};
    box.auswahl = auswahl;
    box.text = text;
    ListenZustandSpeichern(box, QStringLiteral("Dialog"));

    ListenInhalt geladen = combo(QStringLiteral("ComboBoxName"), editierbar);
    ListenZustandLaden(geladen, QStringLiteral("Dialog"), false);
    QCOMPARE(geladen.eintraege, verlauf);
}

void TestCheckListbox::comboLadenWaehltErstenEintrag()
{
    ListenInhalt box = combo(QStringLiteral("ComboBoxOrt"), true);
    box.text = QStringLiteral("Chemnitz");
    ListenZustandSpeichern(box, QStringLiteral("Orte"));
    box.text = QStringLiteral("Zwickau");
    ListenZustandSpeichern(box, QStringLiteral("Orte"));

    ListenInhalt geladen = combo(QStringLiteral("ComboBoxOrt"), true);
    ListenZustandLaden(geladen, QStringLiteral("Orte"), false);
    QCOMPARE(geladen.auswahl, 0);
    QCOMPARE(geladen.text, QStringLiteral("Zwickau"));

    ListenInhalt leer = combo(QStringLiteral("ComboBoxNie"), true);
    ListenZustandLaden(leer, QStringLiteral("Orte"), false);
    QVERIFY(leer.eintraege.isEmpty());
    QCOMPARE(leer.auswahl, -1);
}

void TestCheckListbox::haekchenlisteRundreise()
{
    const QStringList felder{QStringLiteral("Name"), QStringLiteral("Vorname"),
                             QStringLiteral("PLZ"), QStringLiteral("Ort")};
    ListenInhalt liste = haekchenliste(felder, {true, false, false, true});
    ListenZustandSpeichern(liste, QStringLiteral("Export"));

    ListenInhalt mit = haekchenliste({}, {});
    ListenZustandLaden(mit, QStringLiteral("Export"), true);
    QCOMPARE(mit.eintraege, felder);
    QCOMPARE(mit.haekchen, (QList<bool>{true, false, false, true}));

    ListenInhalt ohne = haekchenliste({}, {});
    ListenZustandLaden(ohne, QStringLiteral("Export"), false);
    QCOMPARE(ohne.eintraege, felder);
    QCOMPARE(AnzahlAngehakt(ohne), 0);

    const QString key = Programmschluessel() + QStringLiteral("\\CheckListBoxen\\Export\\CheckListBoxFelder");
    QCOMPARE(SettingsStore::valueNames(key + QStringLiteral("-Sortierung")), felder);
    QCOMPARE(SettingsStore::readString(key + QStringLiteral("-Checked"), QStringLiteral("3")),
             QStringLiteral("1"));

    // A shorter list leaves no stale entries or ticks behind.
    liste = haekchenliste({QStringLiteral("Ort")}, {false});
    ListenZustandSpeichern(liste, QStringLiteral("Export"));
    ListenZustandLaden(mit, QStringLiteral("Export"), true);
    QCOMPARE(mit.eintraege, QStringList{QStringLiteral("Ort")});
    QCOMPARE(mit.haekchen, QList<bool>{false});
}

void TestCheckListbox::eintraegeMitSonderzeichen()
{
    const QStringList heikel{QStringLiteral("a=b"), QStringLiteral("[Abschnitt]"),
                             QStringLiteral("; Kommentar"), QStringLiteral(" Blank "),
                             QStringLiteral("100 %"), QStringLiteral("C:\\Daten")};
    ListenInhalt liste;
    liste.name = QStringLiteral("ListBoxPfade");
    liste.eintraege = heikel;
    ListenZustandSpeichern(liste, QStringLiteral("Pfade"));
    ListenInhalt geladen;
    geladen.name = liste.name;
    ListenZustandLaden(geladen, QStringLiteral("Pfade"), false);
    QCOMPARE(geladen.eintraege, heikel);
}

void TestCheckListbox::kontextMitUndOhneBackslash()
{
    ListenInhalt liste;
    liste.name = QStringLiteral("ListBox1");
    liste.eintraege = {QStringLiteral("eins")};
    ListenZustandSpeichern(liste, QStringLiteral("adressen.db"));
    ListenInhalt geladen;
    geladen.name = liste.name;
    ListenZustandLaden(geladen, QStringLiteral("\\adressen.db"), false);
    QCOMPARE(geladen.eintraege, liste.eintraege);
}

void TestCheckListbox::doppelklick()
{
    ListenInhalt l = haekchenliste({"a", "b", "c"}, {false, false, false});
    HaekchenDoppelklick(l);
    QCOMPARE(l.haekchen, (QList<bool>{true, true, true}));
    l.haekchen = {false, true, false};
    HaekchenDoppelklick(l);
    QCOMPARE(l.haekchen, (QList<bool>{false, false, false}));
    l.haekchen = {false, true, false};
    HaekchenUmkehren(l);
    QCOMPARE(l.haekchen, (QList<bool>{true, false, true}));
    QCOMPARE(AnzahlAngehakt(l), 2);
}

void TestCheckListbox::auswahlLoeschen_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QStringList>("rest");
    QTest::addColumn<int>("neueAuswahl");
    QTest::newRow("Mitte: der nächste") << 1 << QStringList{"a", "c"} << 1;
    QTest::newRow("letzter: der neue letzte") << 2 << QStringList{"a", "b"} << 1;
    QTest::newRow("keine Auswahl") << -1 << QStringList{"a", "b", "c"} << -1;
}

void TestCheckListbox::auswahlLoeschen()
{
    QFETCH(int, auswahl);
    QFETCH(QStringList, rest);
    QFETCH(int, neueAuswahl);
    ListenInhalt l;
    l.eintraege = {"a", "b", "c"};
    l.auswahl = auswahl;
    AuswahlLoeschen(l);
    QCOMPARE(l.eintraege, rest);
    QCOMPARE(l.auswahl, neueAuswahl);
    QCOMPARE(TextAuswaehlen(l, QStringLiteral("a")), 0);
    QCOMPARE(TextAuswaehlen(l, QStringLiteral("fehlt")), -1);
    QCOMPARE(AusgewaehlterText(l), QString());
}

QTEST_GUILESS_MAIN(TestCheckListbox)
#include "tst_checklistbox.moc"
