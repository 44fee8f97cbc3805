/*
 * Converts lengths of time and dates between text and ticks. Both parsers embed the same
 * time-of-day pattern and read its groups through `MatchedTimeOfDay`; both writers end in
 * `TimeOfDayText`. Dates are counted from `YearOne`, the zero point of a `DateTime`.
 */
#include "platform/text/date_time.h"

#include <QDateTime>
#include <QRegularExpression>

#include "platform/text/format.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

namespace chrono = std::chrono;

constexpr int FractionDigits = 7;
constexpr chrono::sys_days YearOne = chrono::year(1) / chrono::January / 1;

// Groups: hours, minutes, seconds, fraction.
constexpr QStringView TimeOfDayPattern = uR"((?<h>[01]?\d|2[0-3]):(?<m>[0-5]\d)(?::(?<s>[0-5]\d)(?:\.(?<f>\d+))?)?)";

// A group that took no part captures nothing and counts as 0, so "9:30" has zero seconds. The
// fraction is padded or cut to seven digits, which makes it a number of ticks: "25" becomes
// 2500000, a quarter of a second, and an eighth digit is dropped without rounding.
TimeSpan MatchedTimeOfDay(const QRegularExpressionMatch& match) {
  const auto number = [&match](QStringView group) { return match.capturedView(group).toInt(); };
  const auto fraction = match.captured(u"f").leftJustified(FractionDigits, u'0', true);
  return chrono::hours(number(u"h")) + chrono::minutes(number(u"m")) + chrono::seconds(number(u"s")) +
         TimeSpan(fraction.toInt());
}

/// "hh:mm:ss", and seven more digits when there is a fraction.
QString TimeOfDayText(TimeSpan sinceMidnight) {
  const chrono::hh_mm_ss time(sinceMidnight);
  const auto text =
      Format(u"{0:D2}:{1:D2}:{2:D2}", time.hours().count(), time.minutes().count(), time.seconds().count());
  const auto fraction = time.subseconds().count();
  return fraction == 0 ? text : text + Format(u".{0:D7}", fraction);
}

}  // namespace

std::optional<TimeSpan> ParseTimeSpan(QStringView text) {
  // Seven digits of days still fit the 64-bit ticks: 9,999,999 days are about 8.64e18, below the
  // limit of about 9.22e18.
  static const QRegularExpression Pattern(uR"(\A(?<sign>-)?(?:(?<days>\d{1,7})\.)?%1\z)"_s.arg(TimeOfDayPattern));
  const auto match = Pattern.match(text.trimmed().toString());
  if (!match.hasMatch()) return std::nullopt;
  const auto span = chrono::days(match.capturedView(u"days").toInt()) + MatchedTimeOfDay(match);
  return match.hasCaptured(u"sign") ? -span : span;
}

QString TimeSpanText(TimeSpan span) {
  // The cast rounds toward zero, so days and remainder have the same sign: minus 36 hours splits
  // into -1 day and -12 hours and prints "-1.12:00:00". The sign is taken from the whole span,
  // since minus one second has zero days.
  const auto days = chrono::duration_cast<chrono::days>(span);
  const auto sign = span < TimeSpan::zero() ? u"-"_s : QString();
  const auto dayPart = days.count() == 0 ? QString() : Format(u"{0}.", chrono::abs(days).count());
  return sign + dayPart + TimeOfDayText(chrono::abs(span - days));
}

std::optional<DateTime> DateTime::Parse(QStringView text) {
  static const QRegularExpression Pattern(
      uR"(\A(?<year>\d{4})-(?<month>\d\d)-(?<day>\d\d)(?:[T ]%1(?:Z|(?<sign>[+-])(?<zh>[01]\d)(?::?(?<zm>[0-5]\d))?)?)?\z)"_s
          .arg(TimeOfDayPattern),
      QRegularExpression::CaseInsensitiveOption);
  const auto match = Pattern.match(text.trimmed().toString());
  if (!match.hasMatch()) return std::nullopt;

  const auto number = [&match](QStringView group) { return match.capturedView(group).toInt(); };
  const auto date = chrono::year(number(u"year")) / number(u"month") / number(u"day");
  // The pattern lets 30 February and year 0000 through; they are refused here.
  if (!date.ok() || date.year() < chrono::year(1)) return std::nullopt;

  const auto offset = chrono::hours(number(u"zh")) + chrono::minutes(number(u"zm"));
  const auto local = chrono::sys_days(date) - YearOne + MatchedTimeOfDay(match);
  // Local time east of Greenwich is ahead, so 12:00+02:00 becomes 10:00 UTC. Adding to `Min()`
  // clamps a result that the offset pushes out of the range.
  return Min() + (match.capturedView(u"sign") == u"-" ? local + offset : local - offset);
}

QDateTime DateTime::ToQDateTime() const {
  const auto sinceEpoch = chrono::floor<chrono::milliseconds>(ToUtcTime().time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC);
}

QString DateTime::ToString() const {
  const auto days = chrono::floor<chrono::days>(_sinceYearOne);
  const chrono::year_month_day date(YearOne + days);
  // The loop below cannot reach the point, because a fraction is only added when it is not zero.
  auto time = TimeOfDayText(_sinceYearOne - days);
  while (time.contains(u'.') && time.endsWith(u'0')) time.chop(1);
  // "No date" travels without a zone, so that a peer east or west of Greenwich does not shift it.
  return Format(u"{0:D4}-{1:D2}-{2:D2}T{3}{4}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()}, time,
                IsMin() ? u"" : u"Z");
}

}  // namespace zelmora::platform
