/*
 * Rewrites digits and thousands separators as Persian or ASCII ones. Apply first decides by the
 * letters whether the text is converted at all, then marks the words that keep their digits, and
 * then replaces unit by unit. It tests the untouched input and writes to a copy of equal length,
 * so one index fits both.
 */
#include "ui/text/localized_digit_modifier.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zelmora::ui {

namespace {

constexpr char16_t AsciiZero = u'0';
constexpr char16_t PersianZero = u'\u06F0';
constexpr std::array Zeros{AsciiZero, PersianZero, u'\u0660'};
constexpr char16_t AsciiGroupSeparator = u',';
constexpr char16_t PersianGroupSeparator = u'\u066C';
constexpr qsizetype DigitsPerGroup = 3;

std::optional<int> DigitValue(QChar unit) {
  // Each set has its ten digits in a row, so the distance from its zero is the value: U+06F5 less
  // U+06F0 is 5.
  for (const char16_t zero : Zeros) {
    if (const int value = unit.unicode() - zero; value >= 0 && value <= 9) return value;
  }
  return std::nullopt;
}

bool IsWordPart(QChar unit) {
  return unit.isLetterOrNumber() || unit.isMark() || unit == u'_';
}

/// A digit inside a word that has a Latin letter, as in the name "Homa832", belongs to that word's script.
std::vector<bool> DigitsOfLatinWords(const QString& text) {
  std::vector<bool> latin(static_cast<std::size_t>(text.size()), false);
  for (qsizetype start = 0; start < text.size();) {
    if (!IsWordPart(text[start])) {
      ++start;
      continue;
    }
    qsizetype end = start;
    bool hasLatin = false;
    for (; end < text.size() && IsWordPart(text[end]); ++end) {
      hasLatin = hasLatin || (text[end].isLetter() && text[end].script() == QChar::Script_Latin);
    }
    // The whole word is marked, including digits that come before its first Latin letter.
    if (hasLatin) std::fill(latin.begin() + start, latin.begin() + end, true);
    start = end;
  }
  return latin;
}

/// A comma or Persian separator with a digit before it and exactly three after it groups thousands.
bool IsGroupSeparator(const QString& text, qsizetype at) {
  if (text[at] != AsciiGroupSeparator && text[at] != PersianGroupSeparator) return false;
  if (at == 0 || !DigitValue(text[at - 1])) return false;
  qsizetype digits = 0;
  while (at + 1 + digits < text.size() && DigitValue(text[at + 1 + digits])) ++digits;
  // In "1,234,567" the count after the first comma stops at the second with 3. "1,23" and "1,2345"
  // give 2 and 4, so their commas stay.
  return digits == DigitsPerGroup;
}

}  // namespace

QString LocalizedDigitModifier::Apply(QString text, bool usePersianDigits) {
  // Whole code points are tested, so that letters stored as surrogate pairs count as well.
  const auto points = text.toUcs4();
  const bool hasLetter = std::ranges::any_of(points, [](char32_t point) { return QChar::isLetter(point); });
  const bool hasArabicLetter = std::ranges::any_of(
      points, [](char32_t point) { return QChar::isLetter(point) && QChar::script(point) == QChar::Script_Arabic; });
  if (hasLetter && !(hasArabicLetter && usePersianDigits)) return text;

  const auto latinWords = DigitsOfLatinWords(text);
  QString shown = text;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (latinWords[static_cast<std::size_t>(at)]) continue;
    if (const auto value = DigitValue(text[at])) {
      shown[at] = QChar((usePersianDigits ? PersianZero : AsciiZero) + *value);
    } else if (IsGroupSeparator(text, at)) {
      shown[at] = QChar(usePersianDigits ? PersianGroupSeparator : AsciiGroupSeparator);
    }
  }
  return shown;
}

}  // namespace zelmora::ui
