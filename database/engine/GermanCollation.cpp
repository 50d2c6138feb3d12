#include "GermanCollation.h"

#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

#include <unicode/ucol.h>

namespace engine {

namespace {

int sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int fromIcu(UCollationResult result) { return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0); }

// The collator QCollator builds for a locale (Qt's ICU backend): normalization on, the
// locale's default strength, no numeric order, punctuation not ignored.
UCollator *openGermanCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open("de_DE", &status);
    if (U_FAILURE(status) || !collator)
        qFatal("German collator not available (ICU status %d)", int(status));
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

UCollator *withStrength(const UCollator *collator, UColAttributeValue strength)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *copy = ucol_clone(collator, &status);
    ucol_setAttribute(copy, UCOL_STRENGTH, strength, &status);
    return copy;
}

int icuCompare(const UCollator *collator, const char *left, int leftSize, const char *right, int rightSize)
{
    UErrorCode status = U_ZERO_ERROR;
    return fromIcu(ucol_strcollUTF8(collator, left, leftSize, right, rightSize, &status));
}

// Code units in an order-keeping, self-delimiting byte form (UTF-8's scheme applied to each
// UTF-16 unit): memcmp of two such strings is QString::compare of the texts.
void appendCodeUnits(const char16_t *units, qsizetype count, QByteArray &key)
{
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            key.append(char(u));
        } else if (u < 0x800) {
            key.append(char(0xC0 | (u >> 6)));
            key.append(char(0x80 | (u & 0x3F)));
        } else {
            key.append(char(0xE0 | (u >> 12)));
            key.append(char(0x80 | ((u >> 6) & 0x3F)));
            key.append(char(0x80 | (u & 0x3F)));
        }
    }
}

} // namespace

const GermanCollation &GermanCollation::instance()
{
    static const GermanCollation collation;
    return collation;
}

GermanCollation::GermanCollation() : m_collator(openGermanCollator())
{
    UVersionInfo info;
    ucol_getVersion(m_collator, info);
    char text[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(info, text);
    m_version = QString::fromLatin1(text);
    deriveAsciiWeights();
}

GermanCollation::~GermanCollation() { ucol_close(m_collator); }

// Every ASCII character has one collation element of its own, or none: two ASCII texts
// compare by their primary ranks, then (the secondary weights of one primary being equal) by
// their tertiary ranks. The ranks come from asking the collator about single characters; a
// character that does not fit this picture leaves its texts to ICU.
void GermanCollation::deriveAsciiWeights()
{
    UCollator *primary = withStrength(m_collator, UCOL_PRIMARY);
    UCollator *secondary = withStrength(m_collator, UCOL_SECONDARY);
    QVarLengthArray<char, 128> ordered;
    for (int c = 0; c < 128; ++c) {
        const char ch = char(c);
        const bool ignorable = icuCompare(m_collator, &ch, 1, "", 0) == 0;
        const bool primaryIgnorable = icuCompare(primary, &ch, 1, "", 0) == 0;
        if (ignorable)
            continue; // rank 0 at every level
        if (primaryIgnorable)
            m_slow[c] = true;
        else
            ordered.append(ch);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](char a, char b) { return icuCompare(m_collator, &a, 1, &b, 1) < 0; });
    quint16 primaryRank = 0;
    quint16 tertiaryRank = 0;
    int classStart = 0;
    for (int i = 0; i < ordered.size(); ++i) {
        const char ch = ordered.at(i);
        const bool newClass = i == 0 || icuCompare(primary, &ordered[i - 1], 1, &ch, 1) != 0;
        if (newClass) {
            ++primaryRank;
            tertiaryRank = 1;
            classStart = i;
        } else if (icuCompare(m_collator, &ordered[i - 1], 1, &ch, 1) != 0) {
            ++tertiaryRank;
        }
        m_primary[uchar(ch)] = primaryRank;
        m_tertiary[uchar(ch)] = tertiaryRank;
        if (icuCompare(secondary, &ordered[classStart], 1, &ch, 1) != 0) {
            for (int k = classStart; k <= i; ++k)
                m_slow[uchar(ordered.at(k))] = true;
        }
    }
    ucol_close(primary);
    ucol_close(secondary);
}

int GermanCollation::compareAscii(const unsigned char *left, int leftSize, const unsigned char *right, int rightSize) const
{
    for (const auto *weights : {&m_primary, &m_tertiary}) {
        int i = 0;
        int j = 0;
        for (;;) {
            while (i < leftSize && m_primary[left[i]] == 0)
                ++i;
            while (j < rightSize && m_primary[right[j]] == 0)
                ++j;
            if (i == leftSize || j == rightSize)
                break;
            const quint16 a = (*weights)[left[i]];
            const quint16 b = (*weights)[right[j]];
            if (a != b)
                return a < b ? -1 : 1;
            ++i;
            ++j;
        }
        if (i < leftSize)
            return 1;
        if (j < rightSize)
            return -1;
    }
    // Equal for the collator: ASCII bytes are their code units.
    const int common = qMin(leftSize, rightSize);
    const int order = common > 0 ? std::memcmp(left, right, size_t(common)) : 0;
    return order != 0 ? sign(order) : sign(leftSize - rightSize);
}

int GermanCollation::compareByCodeUnits(const char *left, int leftSize, const char *right, int rightSize) const
{
    const QString a = QString::fromUtf8(left, leftSize);
    const QString b = QString::fromUtf8(right, rightSize);
    return sign(QStringView(a).compare(QStringView(b)));
}

int GermanCollation::compare(const char *left, int leftSize, const char *right, int rightSize) const
{
    const auto *a = reinterpret_cast<const unsigned char *>(left);
    const auto *b = reinterpret_cast<const unsigned char *>(right);
    bool fast = true;
    for (int i = 0; i < leftSize && fast; ++i)
        fast = a[i] < 0x80 && !m_slow[a[i]];
    for (int i = 0; i < rightSize && fast; ++i)
        fast = b[i] < 0x80 && !m_slow[b[i]];
    if (fast)
        return compareAscii(a, leftSize, b, rightSize);
    const int order = icuCompare(m_collator, left, leftSize, right, rightSize);
    return order != 0 ? order : compareByCodeUnits(left, leftSize, right, rightSize);
}

int GermanCollation::compare(const QString &left, const QString &right) const
{
    const QByteArray a = left.toUtf8();
    const QByteArray b = right.toUtf8();
    return compare(a.constData(), int(a.size()), b.constData(), int(b.size()));
}

bool GermanCollation::isAscii(const char *text, int size)
{
    for (int i = 0; i < size; ++i) {
        if (uchar(text[i]) >= 0x80)
            return false;
    }
    return true;
}

void GermanCollation::appendSortKey(const char *text, int size, QByteArray &key) const
{
    QVarLengthArray<char16_t, 256> ascii;
    QString converted;
    const char16_t *units = nullptr;
    qsizetype count = 0;
    if (isAscii(text, size)) {
        ascii.resize(size);
        for (int i = 0; i < size; ++i)
            ascii[i] = char16_t(uchar(text[i]));
        units = ascii.constData();
        count = size;
    } else {
        converted = QString::fromUtf8(text, size);
        units = reinterpret_cast<const char16_t *>(converted.utf16());
        count = converted.size();
    }
    const qsizetype start = key.size();
    int capacity = int(count) * 4 + 16;
    for (;;) {
        key.resize(start + capacity);
        const int needed = ucol_getSortKey(m_collator, reinterpret_cast<const UChar *>(units), int(count),
                                           reinterpret_cast<uint8_t *>(key.data() + start), capacity);
        if (needed <= capacity) {
            key.resize(start + needed); // ends with its zero byte, the only one in it
            break;
        }
        capacity = needed;
    }
    appendCodeUnits(units, count, key);
}

QByteArray GermanCollation::sortKey(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray key;
    appendSortKey(utf8.constData(), int(utf8.size()), key);
    return key;
}

} // namespace engine
