// The German collation and its sort keys order texts exactly as QCollator for German does,
// ties broken by code units: umlauts, ß, case, blanks, punctuation, controls and other
// scripts; ASCII texts take the collation's fast path, the rest goes through ICU.

#include "GermanCollation.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <cstring>

using namespace engine;

class TestGermanCollation : public QObject
{
    Q_OBJECT

private slots:
    void pairsAgreeWithQCollator_data();
    void pairsAgreeWithQCollator();
    void randomTextsAgreeWithQCollator_data();
    void randomTextsAgreeWithQCollator();

private:
    static int reference(const QString &a, const QString &b);
    static int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
    static int keyOrder(const QByteArray &a, const QByteArray &b);
    void checkAll(const QStringList &texts);
};

// The order the engine always had: the collator, then the code units.
int TestGermanCollation::reference(const QString &a, const QString &b)
{
    static const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    const int order = collator.compare(a, b);
    return order != 0 ? sign(order) : sign(QStringView(a).compare(QStringView(b)));
}

int TestGermanCollation::keyOrder(const QByteArray &a, const QByteArray &b)
{
    const int common = int(qMin(a.size(), b.size()));
    const int order = std::memcmp(a.constData(), b.constData(), size_t(common));
    return order != 0 ? sign(order) : sign(int(a.size() - b.size()));
}

void TestGermanCollation::checkAll(const QStringList &texts)
{
    const GermanCollation &collation = GermanCollation::instance();
    QList<QByteArray> keys;
    for (const QString &text : texts)
        keys << collation.sortKey(text);
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = 0; j < texts.size(); ++j) {
            const int expected = reference(texts.at(i), texts.at(j));
            const int viaCompare = collation.compare(texts.at(i), texts.at(j));
            const int viaKeys = keyOrder(keys.at(i), keys.at(j));
            if (viaCompare != expected || viaKeys != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" gegen \"%2\": erwartet %3, Vergleich %4, Schlüssel %5")
                                     .arg(texts.at(i), texts.at(j))
                                     .arg(expected)
                                     .arg(viaCompare)
                                     .arg(viaKeys)));
        }
    }
}

void TestGermanCollation::pairsAgreeWithQCollator_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("umlauts and their spellings")
        << QStringList{"Müller", "Mueller", "Muller", "Mülller", "müller", "MÜLLER", "Ärger", "Aerger", "Arger",
                       "Öl", "Oel", "Ol", "Übel", "Uebel", "Ubel"};
    QTest::newRow("sharp s") << QStringList{"Straße", "Strasse", "Strase", "STRASSE", "straße", "Straßer", "Strassa",
                                            "Strauß", "Strausz", "Strauss", "ß", "ss", "s"};
    QTest::newRow("case") << QStringList{"a", "A", "ab", "aB", "Ab", "AB", "abc", "ABC", "Abc", "aBC"};
    QTest::newRow("blanks") << QStringList{"", " ", "  ", "a", " a", "a ", "a  b", "a b", "ab", "\ta", "a\t",
                                           "Meier Anna", "Meier  Anna", "MeierAnna", "Meier-Anna"};
    QTest::newRow("punctuation and digits")
        << QStringList{"#", "~", "!", "-", "_", ".", "'", "\"", "O'Brien", "OBrien", "O Brien", "0", "9", "10", "1a",
                       "a1", "(a)", "[a]", "a.b", "a,b", "a;b", "@", "$", "%", "&", "*", "+", "/", "\\", "^", "`",
                       "{", "|", "}", "<", "=", ">"};
    QTest::newRow("controls") << QStringList{QStringLiteral("a\x01" "b"), "ab", QStringLiteral("\x1f"), QString(QChar(0x7f)),
                                             QStringLiteral("a\nb"), QStringLiteral("a\rb"), "a b"};
    QTest::newRow("composed and decomposed")
        << QStringList{QStringLiteral("M\u00fcller"), QStringLiteral("Mu\u0308ller"), QStringLiteral("e\u0301"),
                       QStringLiteral("\u00e9"), "e", "f"};
    QTest::newRow("other letters and scripts")
        << QStringList{"Ångström", "Angstrom", "Çelik", "Celik", "Łódź", "Lodz", "Œuvre", "Oeuvre", "Æther",
                       "Aether", "Ωmega", "Омега", "東京", QStringLiteral("a\U0001F600"), QStringLiteral("a\uFE00"),
                       QStringLiteral("a\U000E0100"), QStringLiteral("a\uE000"), QStringLiteral("a\U00010000")};
}

void TestGermanCollation::pairsAgreeWithQCollator()
{
    QFETCH(QStringList, texts);
    checkAll(texts);
}

void TestGermanCollation::randomTextsAgreeWithQCollator_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("length");
    // Few characters and short texts make near-ties, where the levels decide.
    QTest::newRow("ascii near-ties") << QStringLiteral("aAbB -'.0\t") << 5;
    QTest::newRow("printable ascii") << QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@AZaz[\\]^_`{|}~") << 6;
    QTest::newRow("german letters") << QStringLiteral("aAäÄoOöÖsSßuUüÜ e") << 6;
    QTest::newRow("mixed with controls") << QStringLiteral("aäß \x01\x7f\u0308Z") << 5;
}

void TestGermanCollation::randomTextsAgreeWithQCollator()
{
    QFETCH(QString, alphabet);
    QFETCH(int, length);
    QRandomGenerator random(20240517);
    QStringList texts;
    for (int n = 0; n < 300; ++n) {
        QString text;
        const int size = int(random.bounded(length + 1));
        for (int i = 0; i < size; ++i)
            text += alphabet.at(int(random.bounded(int(alphabet.size()))));
        texts << text;
    }
    checkAll(texts);
}

QTEST_GUILESS_MAIN(TestGermanCollation)
#include "tst_germancollation.moc"
