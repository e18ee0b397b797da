#include "utils/Letters.h"

#include <array>

#include "core/RText.h"
#include "utils/Strings.h"

namespace kovrane::Utils {
namespace {

// The text table lists the alphabet twice, in the same order.
constexpr int kLetterCount = 93;
constexpr TextId kSmallLetters{875};
constexpr TextId kCapitalLetters = kSmallLetters + kLetterCount;

// A plain letter's place in the alphabet, and how many accented forms of it follow.
struct LetterFamily {
    int base;
    int variants;
};

constexpr std::array<LetterFamily, 7> kFamilies{{
    {0, 17},   // a
    {48, 17},  // o
    {22, 11},  // e
    {37, 5},   // i
    {86, 5},   // y
    {71, 11},  // u
    {20, 1},   // d
}};

std::string shiftAsciiLetters(std::string text, char fromA, char toA) {
    for (char& c : text) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return text;
}

void replaceLetter(std::string& text, TextId from, TextId to) {
    const RText* table = RText::getInstance();
    replaceAllInPlace(text, table->find(from), table->find(to));
}

std::string replaceAlphabet(std::string text, TextId from, TextId to) {
    for (int i = 0; i < kLetterCount; ++i) replaceLetter(text, from + i, to + i);
    return text;
}

}  // namespace

std::string toAsciiLower(std::string text) {
    return shiftAsciiLetters(std::move(text), 'A', 'a');
}

std::string replaceLetters(std::string text) {
    return replaceAlphabet(toAsciiLower(std::move(text)), kCapitalLetters, kSmallLetters);
}

std::string replaceLettersReverse(std::string text) {
    return replaceAlphabet(shiftAsciiLetters(std::move(text), 'a', 'A'), kSmallLetters, kCapitalLetters);
}

std::string toBaseLetters(std::string text) {
    for (const auto [base, variants] : kFamilies) {
        for (int variant = base + 1; variant <= base + variants; ++variant) {
            replaceLetter(text, kSmallLetters + variant, kSmallLetters + base);
            replaceLetter(text, kCapitalLetters + variant, kCapitalLetters + base);
        }
    }
    return text;
}

std::string toSearchKey(std::string text) {
    return toAsciiLower(toBaseLetters(std::move(text)));
}

}  // namespace kovrane::Utils
