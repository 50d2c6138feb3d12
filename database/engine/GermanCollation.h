#pragma once

#include <QByteArray>
#include <QString>
#include <array>

struct UCollator;

namespace engine {

// German order of the suite's locale, as QCollator(QLocale::German, QLocale::Germany)
// gives it, made total: texts the collator treats as equal are ordered by their UTF-16 code
// units, as QString::compare does.
//
// Texts are UTF-8 as SQLite keeps them. Two ASCII texts are compared through weight tables
// taken from the collator itself; everything else goes to ICU directly, without converting
// to UTF-16 first.
//
// A sort key is a byte string whose memcmp order is exactly compare(): the collator's key
// followed by the text's code units in an order-keeping form. It is computed once per value
// and kept in an index or sorted on directly.
//
// One process-wide instance; const use from several threads is safe.
class GermanCollation
{
public:
    static const GermanCollation &instance();

    // Whether a UTF-8 text holds ASCII only: such texts take the quick paths here and in the
    // SQL functions that change case.
    static bool isAscii(const char *text, int size);

    int compare(const char *left, int leftSize, const char *right, int rightSize) const;
    int compare(const QString &left, const QString &right) const;

    // Appends the sort key of a UTF-8 text to key.
    void appendSortKey(const char *text, int size, QByteArray &key) const;
    QByteArray sortKey(const QString &text) const;

    // The collator's version: sort keys kept in files are valid only for the same version.
    QString version() const { return m_version; }

    ~GermanCollation();
    GermanCollation(const GermanCollation &) = delete;
    GermanCollation &operator=(const GermanCollation &) = delete;

private:
    GermanCollation();
    void deriveAsciiWeights();
    int compareAscii(const unsigned char *left, int leftSize, const unsigned char *right, int rightSize) const;
    int compareByCodeUnits(const char *left, int leftSize, const char *right, int rightSize) const;

    UCollator *m_collator = nullptr;
    QString m_version;
    // Per ASCII byte: primary and tertiary rank (0 = ignorable at every level); an ASCII text
    // holding a byte marked slow is compared by ICU.
    std::array<quint16, 128> m_primary{};
    std::array<quint16, 128> m_tertiary{};
    std::array<bool, 128> m_slow{};
};

} // namespace engine
