#pragma once

#include <cstdint>

#include <QString>

#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::localization {

/// In Persian, the text with Persian digits in place of the ASCII ones; otherwise the text itself.
QString ModifyNumbersWithLanguage(QString text);

/// An amount of coins, chips or trophies with its thousands grouped: "12,500", which the text widget shows in Persian
/// as "۱۲٬۵۰۰", with the language's digits and separator.
QString GroupedNumber(std::int64_t amount);
/// As above for an amount written as digits; any other text is kept.
QString GroupedNumber(const QString& amount);

/// An amount out of another, "40 / 100". It is kept as one left-to-right run, so that a right-to-left line shows the
/// amount first from the left too, as Persian writes a fraction, rather than turning the two around.
QString OutOf(const QString& amount, const QString& whole);

/// A countdown: "0:0:07", "0:05:09", "07:05:09". From one day on it is "49:05:09", or "2 Days" with `singleDay`. A time
/// that has passed shows as zero.
QString ToFormattedString(TimeSpan span, bool singleDay);

}  // namespace zelmora::localization
