/*
 * Builds display text for amounts, fractions and countdowns. The current language decides two
 * things here: whether ModifyNumbersWithLanguage swaps the digits, and which word follows a count
 * of days.
 */
#include "localization/numbers/number_texts.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/text/numbers.h"

namespace zelmora::localization {

QString ModifyNumbersWithLanguage(QString text) {
  if (GameLocalization::CurrentLanguage() != LanguageCode::Fa) return text;
  for (QChar& character : text) {
    // digitValue gives 0 to 9, which is added to the Persian zero, so '7' becomes '۷'. Persian
    // digits already in the text fall outside the range and stay.
    if (character >= u'0' && character <= u'9') character = QChar(u'۰' + character.digitValue());
  }
  return text;
}

QString GroupedNumber(std::int64_t amount) {
  return Format(u"{0:N0}", amount);
}

QString GroupedNumber(const QString& amount) {
  const auto value = ParseInt64(amount);
  return value ? GroupedNumber(*value) : amount;
}

QString OutOf(const QString& amount, const QString& whole) {
  constexpr QChar LeftToRightIsolate{0x2066};
  constexpr QChar PopDirectionalIsolate{0x2069};
  return LeftToRightIsolate + amount + u" / "_s + whole + PopDirectionalIsolate;
}

QString ToFormattedString(TimeSpan span, bool singleDay) {
  // Cutting to whole seconds shows 59.9 s as "0:0:59". The clamp keeps a negative span from
  // reaching the parts below.
  const auto left = std::chrono::floor<std::chrono::seconds>(std::max(span, TimeSpan::zero()));
  if (const auto days = left / std::chrono::days(1); singleDay && days > 0) {
    return Format(u"{0} {1}", days,
                  GameLocalization::Translate(days == 1 ? localization::LocalizationKeys::Day
                                                        : localization::LocalizationKeys::Days));
  }
  // Hours do not wrap at 24 here, so 49 h 5 min 9 s keeps 49 as its hours.
  const std::chrono::hh_mm_ss parts(left);
  const FormatArgs values{parts.hours().count(), parts.minutes().count(), parts.seconds().count()};
  if (left < 1min) return FormatWith(u"{0}:{1}:{2:D2}", values);
  if (left < 1h) return FormatWith(u"{0}:{1:D2}:{2:D2}", values);
  return FormatWith(u"{0:D2}:{1:D2}:{2:D2}", values);
}

}  // namespace zelmora::localization
