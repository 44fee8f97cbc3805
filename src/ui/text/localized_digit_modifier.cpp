#include "ui/text/localized_digit_modifier.h"

#include <algorithm>
#include <array>

namespace zelmora::ui {

namespace {

constexpr char16_t AsciiZero = u'0';
constexpr char16_t PersianZero = u'\u06F0';
constexpr std::array Zeros{AsciiZero, PersianZero, u'\u0660'};

}  // namespace

QString LocalizedDigitModifier::Apply(QString text, bool usePersianDigits) {
  const auto points = text.toUcs4();
  const bool hasLetter = std::ranges::any_of(points, [](char32_t point) { return QChar::isLetter(point); });
  const bool hasArabicLetter = std::ranges::any_of(
      points, [](char32_t point) { return QChar::isLetter(point) && QChar::script(point) == QChar::Script_Arabic; });
  if (hasLetter && !(hasArabicLetter && usePersianDigits)) return text;

  for (QChar& unit : text) {
    for (const char16_t zero : Zeros) {
      if (const int value = unit.unicode() - zero; value >= 0 && value <= 9) {
        unit = QChar((usePersianDigits ? PersianZero : AsciiZero) + value);
        break;
      }
    }
  }
  return text;
}

}  // namespace zelmora::ui
