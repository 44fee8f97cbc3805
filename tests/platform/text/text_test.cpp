/*
 * Feeds tables of texts to the formatter and to the number, date and time span parsers, and
 * compares what comes out. The refused inputs matter as much as the accepted ones, since a parser
 * reports failure through an empty result.
 */
#include <QDateTime>

#include <gtest/gtest.h>

#include "platform/text/date_time.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "platform/vocabulary.h"

namespace zelmora::platform::text_test {

// Inserted text isn't scanned again, so an argument "{0}" stays as it is. In "{{{0},{1}}}" the
// outer pairs become single braces around 1 and -1. D2 sets a minimum of digits without counting
// the sign: 123 stays whole and -5 gives -05. An empty optional prints nothing.
TEST(Format, FillsPlaceholders) {
  const struct {
    const char16_t* Pattern;
    FormatArgs Args;
    const char* Expected;
  } cases[] = {
      {u"{1} و {0}{0}", {"a", u"{0}"}, "{0} و aa"},
      {u"{{{0},{1}}}", {1, -1}, "{1,-1}"},
      {u"{0:D2}:{1:00}:{2:D2}", {5, 123, -5}, "05:123:-05"},
      {u"{0:00} {1:0.##} {2:F1} {3:0}", {6.6, 1.5, 2, -0.2}, "07 1.5 2.0 0"},
      {u"{0:N0} {1}", {-1234567, 0.2F}, "-1,234,567 0.2"},
      {u"{0:D2}|{1}|{2}", {"x", std::optional<int>(), true}, "x||True"},
  };
  for (const auto& test : cases) EXPECT_EQ(FormatWith(test.Pattern, test.Args).toStdString(), test.Expected);
}

TEST(Format, RefusesABadPattern) {
  // With a single argument "{1}" is out of range, and D2 is refused because 1.5 is no integer.
  const FormatArgs args{1.5};
  for (const auto* pattern : {"{", "}", "{0", "{}", "{1}", "{-0}", "{name}", "{99999999999}", "{0:D2}", "{0:F999}"}) {
    EXPECT_FALSE(TryFormatWith(QString::fromUtf8(pattern), args)) << pattern;
  }
}

TEST(Numbers, OnlyPlainAsciiNumbersParse) {
  EXPECT_EQ(ParseInt(u" +42 "), 42);
  EXPECT_EQ(ParseDouble(u"-1.5e2"), -150.0);
  // The last text is one above the largest 32-bit int.
  for (const auto* text : {u"", u"+-1", u"1.0", u"1,000", u"۱۲", u"2147483648"}) EXPECT_FALSE(ParseInt(text));
  EXPECT_FALSE(ParseDouble(u"inf"));
  EXPECT_EQ(NumberText(100000.0), u"100000");
}

// The offset is subtracted: 02:00 at +03:30 is 22:30 on the day before. Digits after the seventh
// are cut, not rounded, and a result beyond either end of the range stops at that end.
TEST(DateTime, ReadsEveryFormAsUtc) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29T23:59:59.9999999Z", "2024-02-29T23:59:59.9999999Z"},
      {"2025-03-20T09:01:30.250", "2025-03-20T09:01:30.25Z"},
      {"2025-03-20T02:00:00+03:30", "2025-03-19T22:30:00Z"},
      {"2025-03-20 23:00-0100", "2025-03-21T00:00:00Z"},
      {"2025-03-20T00:00:00.123456789Z", "2025-03-20T00:00:00.1234567Z"},
      {"2025-03-20", "2025-03-20T00:00:00Z"},
      {"0001-01-01T00:00:00+03:30", "0001-01-01T00:00:00"},
      {"9999-12-31T23:59:59.9999999-05:00", "9999-12-31T23:59:59.9999999Z"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DateTime::Parse(QString::fromUtf8(text)).value().ToString().toStdString(), expected);
  }
  for (const auto* text : {u"", u"2025-02-29", u"0000-01-01", u"2025-01-01T24:00:00", u"2025-01-01T10:00:00x"}) {
    EXPECT_FALSE(DateTime::Parse(text));
  }
}

TEST(DateTime, AgreesWithTheClockAndStopsAtTheEndsOfItsRange) {
  const std::chrono::sys_time<std::chrono::microseconds> now(1'700'000'000'000'001us);
  const auto date = DateTime::Parse(u"2023-11-14T22:13:20.000001Z").value();
  EXPECT_EQ(date.ToUtcTime(), now);
  EXPECT_EQ(date + 3h - now, 3h);
  EXPECT_TRUE(date - 1s < now);
  // Milliseconds drop the extra microsecond.
  EXPECT_EQ(date.ToQDateTime().toMSecsSinceEpoch(), 1'700'000'000'000);
  EXPECT_EQ(DateTime::Min() - 3h, DateTime::Min());
  // The sum must be held at the end without overflowing on the way.
  EXPECT_EQ(date + TimeSpan::max(), DateTime::Max());
}

TEST(TimeSpan, KeepsItsTextForm) {
  // One day and two hours make the 26 hours.
  EXPECT_EQ(ParseTimeSpan(u"1.02:03:04.5"), 26h + 3min + 4500ms);
  for (const auto* text : {u"00:00:30", u"-00:00:00.0000001", u"-12.23:59:59"}) {
    EXPECT_EQ(TimeSpanText(ParseTimeSpan(text).value()), text);
  }
  EXPECT_FALSE(ParseTimeSpan(u"25:00:00"));
}

}  // namespace zelmora::platform::text_test
