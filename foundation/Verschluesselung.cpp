#include "M_Operation.h"

#include <array>

// The scrambler's key. Every program of the suite reads what the others stored, so this
// table and the counter below exist only here and must never change.
namespace {

constexpr int schluesselLaenge = 58;
constexpr char16_t schluesselTafel[] = u"VelbrinAdressbuchSchluesseltafelMitAchtundfuenfzigZeichenQ";
static_assert(std::size(schluesselTafel) - 1 == schluesselLaenge);

// The counter that overwrites the table's first positions: 1 to 7 and again. Flipping only
// the low three bits keeps printable text printable and never turns one into NUL.
char16_t zaehlerWert(int position) { return char16_t(position % 7 + 1); }

std::array<char16_t, schluesselLaenge> schluessel(qsizetype textLaenge)
{
    std::array<char16_t, schluesselLaenge> key{};
    for (int i = 0; i < schluesselLaenge; ++i)
        key[i] = i < textLaenge ? zaehlerWert(i) : schluesselTafel[i];
    return key;
}

bool istLeerzuSetzen(QChar c)
{
    return c.unicode() < 32 && c != u'\r' && c != u'\n' && c != u'\b';
}

} // namespace

QString Verschluesseln(const QString &text, bool steuerzeichenLeeren)
{
    QString t = text;
    if (steuerzeichenLeeren)
        for (QChar &c : t)
            if (istLeerzuSetzen(c))
                c = u' ';
    const auto key = schluessel(t.size());
    for (qsizetype i = 0; i < t.size(); ++i)
        t[i] = QChar(char16_t(t.at(i).unicode() ^ key[i % schluesselLaenge]));
    return t;
}
