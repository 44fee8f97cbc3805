/*
 * Checks how countdowns, digits, amounts and "one out of another" texts are written for the
 * player. The functions under test are free functions that get no language passed in, while the
 * tests set it through static calls on GameLocalization. The fixture therefore keeps a live
 * GameLocalization, built after the test installation and destroyed before it. Most checks compare
 * plain strings, but the last one lays the text out and compares positions.
 */
#include "localization/numbers/number_texts.h"

#include <QFont>
#include <QTextLayout>

#include "localization/game_localization.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::localization {
namespace {

class NumberTextsTest : public test::LoopTest {
 protected:
  test::TestInstallation Installation;
  GameLocalization Localization;
};

TEST_F(NumberTextsTest, CountdownsGrowTheirPaddingWithTheirLength) {
  // Fractions of a second are dropped, so 59.9 s reads 59. Minutes gain their second digit at 60 s
  // and hours theirs at 1 h. With the flag true, a span of a day or more becomes whole days: 71 h
  // is 2 days and 23 h, shown as 2. With it false, 49 h stays in hours.
  const std::vector<std::tuple<TimeSpan, bool, QString>> cases{
      {-5s, true, u"0:0:00"_s},
      {7s, true, u"0:0:07"_s},
      {59'900ms, true, u"0:0:59"_s},
      {60s, true, u"0:01:00"_s},
      {1h, true, u"01:00:00"_s},
      {49h + 5min + 9s, false, u"49:05:09"_s},
      {24h, true, u"1 "_s + GameLocalization::Translate(u"Day"_s)},
      {71h, true, u"2 "_s + GameLocalization::Translate(u"Days"_s)},
  };
  for (const auto& [span, singleDay, text] : cases) EXPECT_EQ(ToFormattedString(span, singleDay), text);
}

TEST_F(NumberTextsTest, OnlyPersianChangesTheDigits) {
  EXPECT_EQ(ModifyNumbersWithLanguage(u"09:15"_s), u"09:15"_s);
  GameLocalization::SetLanguage(LanguageCode::Fa);
  EXPECT_EQ(ModifyNumbersWithLanguage(u"09:15"_s), u"۰۹:۱۵"_s);
}

TEST_F(NumberTextsTest, AmountsGroupTheirThousandsAndOtherTextsStayAsTheyAre) {
  const std::vector<std::pair<QString, QString>> cases{
      {u"0"_s, u"0"_s},
      {u"999"_s, u"999"_s},
      {u"12500"_s, u"12,500"_s},
      {u"-189000"_s, u"-189,000"_s},
      {u"1289000"_s, u"1,289,000"_s},
      {u"Table_3"_s, u"Table_3"_s},
  };
  for (const auto& [amount, grouped] : cases) EXPECT_EQ(GroupedNumber(amount), grouped);
  EXPECT_EQ(GroupedNumber(std::int64_t{40'000}), u"40,000"_s);
}

TEST_F(NumberTextsTest, AnAmountOutOfAnotherReadsAmountFirstFromTheLeftOnBothKindsOfLine) {
  GameLocalization::SetLanguage(LanguageCode::Fa);
  const QString text = ModifyNumbersWithLanguage(OutOf(u"50"_s, u"900"_s));
  for (const auto direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    QTextLayout layout(text, QFont(u"Noto Sans Arabic"_s));
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QTextLine line = layout.lineAt(0);
    // The numbers are looked up in the finished text, so the check does not depend on what OutOf
    // puts around or between them.
    const qsizetype amount = text.indexOf(u"۵۰"_s);
    const qsizetype whole = text.indexOf(u"۹۰۰"_s);
    // Within each number, where the cursor's place is not in doubt.
    EXPECT_LT(line.cursorToX(amount + 1), line.cursorToX(whole + 1)) << direction;
  }
}

}  // namespace
}  // namespace zelmora::localization
