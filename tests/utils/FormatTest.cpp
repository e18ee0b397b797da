#include "utils/Format.h"

#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using namespace Utils;

class Formatting : public CoreTest {
protected:
    Formatting() {
        forgetTables();
        setText(TextId{55}, "K");
        setText(TextId{56}, "M");
        setText(TextId{57}, "B");
    }

    static void expectAll(const std::function<std::string(int)>& format,
                          const std::map<int, std::string>& cases) {
        for (const auto& [value, text] : cases) EXPECT_EQ(format(value), text) << value;
    }
};

TEST_F(Formatting, MoneyIsGroupedInThrees) {
    expectAll(formatMoney, {{0, "0"},
                            {999, "999"},
                            {-1000, "-1.000"},
                            {-100'000, "-100.000"},
                            {1'234'567, "1.234.567"},
                            {INT32_MIN, "-2.147.483.648"}});
    expectAll(formatMoneySigned, {{0, "+0"}, {1500, "+1.500"}, {-2500, "-2.500"}});
}

TEST_F(Formatting, ANewTextTableChangesTheNextAmount) {
    EXPECT_EQ(formatMoneyWithUnit(-1'000'000), "-1.000.000");
    setText(TextId::Period, "’");
    setText(TextId::Dash, "—");
    setText(TextId::CurrencyUnit, " đ");
    EXPECT_EQ(formatMoneyWithUnit(-1'000'000), "—1’000’000 đ");
}

TEST_F(Formatting, ShortAmountsAreCutNeverRounded) {
    expectAll(formatMoneyShort, {{-1'000'000, "-1000000"},
                                 {999, "999"},
                                 {1005, "1K"},
                                 {1050, "1,05K"},
                                 {1200, "1,2K"},
                                 {12'045, "12K"},
                                 {12'390, "12,3K"},
                                 {999'999, "999K"},
                                 {100'000'000, "100M"},
                                 {1'000'000'000, "1B"},
                                 {INT32_MAX, "2,14B"}});
    expectAll(formatMoneyCompact,
              {{999, "999"}, {1099, "1K"}, {1590, "1,5K"}, {123'456'789, "123,4M"}, {INT32_MAX, "2,1B"}});
}

TEST_F(Formatting, MinutesNeverBecomeHours) {
    expectAll(formatMinutesSeconds, {{-1, "00:00"}, {59, "00:59"}, {65, "01:05"}, {6000, "100:00"}});
    expectAll(padTwoDigits, {{-3, "-3"}, {9, "09"}, {10, "10"}});
}

TEST_F(Formatting, AnyDoubleOffTheWireHasDigits) {
    const std::pair<double, const char*> cases[] = {
        {-7, "0"}, {0.5, "0"}, {19.99, "19"}, {INFINITY, "0"}, {NAN, "0"}, {0x1p53, "9007199254740992"}};
    for (const auto& [value, digits] : cases) EXPECT_EQ(doubleToDigits(value), digits);
    EXPECT_EQ(doubleToDigits(std::numeric_limits<double>::max()).size(), 309u);
    EXPECT_EQ(floatToString(0.5f), "0.5");
    EXPECT_EQ(floatToString(1e7f), "1e+07");
}

}  // namespace
}  // namespace kovrane
