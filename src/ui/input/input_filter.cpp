/*
 * Rebuilds an edited text from the part that was there before and those inserted characters that
 * the field admits. `Apply` splits the edit into kept head, insertion and tail, then passes the
 * insertion one code point at a time through `Admit` for the kind of character and `Exceeds` for
 * the length.
 */
#include "ui/input/input_filter.h"

#include <algorithm>
#include <optional>

#include <QTextBoundaryFinder>

#include "platform/vocabulary.h"

namespace zelmora::ui {

namespace {

bool SuitsEmail(char32_t point, const QString& head, const QString& tail) {
  if (point >= 0x80) return false;
  if (point == U'@') return !head.contains(u'@') && !tail.contains(u'@');
  // Refuses a dot next to another dot, on either side of the cursor.
  if (point == U'.') return !head.endsWith(u'.') && !tail.startsWith(u'.');
  return QChar::isLetterOrNumber(point) || u"!#$%&'*+-/=?^_`{|}~"_s.contains(QChar(point));
}

std::optional<char32_t> Admit(const InputFilter& filter, char32_t point, const QString& head, const QString& tail) {
  using enum InputCharacterValidation;
  if (filter.Validation == None) {
    const bool allowed = QChar::category(point) != QChar::Other_Control || (point == U'\n' && filter.AllowLineBreaks);
    return allowed ? std::optional(point) : std::nullopt;
  }
  // Turns a digit of any script into its ASCII form before the checks, so "۵" enters number and
  // email fields as "5".
  if (QChar::isDigit(point)) point = U'0' + static_cast<char32_t>(QChar::digitValue(point));
  if (filter.Validation == EmailAddress) return SuitsEmail(point, head, tail) ? std::optional(point) : std::nullopt;
  // Nothing may go in front of a leading minus: "-5" cannot become "3-5".
  if (head.isEmpty() && tail.startsWith(u'-')) return std::nullopt;
  const bool isSign = point == U'-' && head.isEmpty() && filter.Validation == Integer;
  return QChar::isDigit(point) || isSign ? std::optional(point) : std::nullopt;
}

bool Exceeds(const InputFilter& filter, const QString& text) {
  if (filter.CharacterLimit <= 0) return false;
  if (filter.Unit == InputFilter::LimitUnit::Utf16) return text.size() > filter.CharacterLimit;
  return text.size() > qsizetype{filter.CharacterLimit} * InputFilter::LongestCharacter ||
         Characters(text).size() > filter.CharacterLimit;
}

}  // namespace

QStringList Characters(const QString& text) {
  QStringList characters;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  // `toNextBoundary` gives -1 after the last boundary, which ends the loop; an empty text gives an
  // empty list.
  for (qsizetype start = 0, end = boundaries.toNextBoundary(); end > start;
       start = end, end = boundaries.toNextBoundary()) {
    characters.append(text.sliced(start, end - start));
  }
  return characters;
}

// With a limit of 5, pasting "xy" into "abde" after "ab" gives "abxyde" and cursor 4. The tail is
// "de" and the kept head "ab"; "x" fits, "y" would make six, so the result is "abxde" with cursor
// 3. A pure deletion inserts nothing and passes even if the text is still over the limit.
InputFilter::Result InputFilter::Apply(const QString& before, const QString& after, qsizetype cursor) const {
  // An insertion ends at the cursor, so what follows the cursor was there before.
  QString tail = after.mid(cursor);
  while (!tail.isEmpty() && !before.endsWith(tail)) tail.remove(0, 1);
  const QString oldHead = before.chopped(tail.size());
  const QString newHead = after.chopped(tail.size());
  qsizetype kept = std::ranges::mismatch(oldHead, newHead).in1 - oldHead.begin();
  // Two emoji can share their first UTF-16 unit. Stepping back keeps the pair whole for `toUcs4`.
  if (kept > 0 && newHead[kept - 1].isHighSurrogate()) --kept;

  QString head = newHead.left(kept);
  for (const char32_t typed : newHead.mid(kept).toUcs4()) {
    const auto point = Admit(*this, typed, head, tail);
    if (!point) continue;
    const QString units = QString::fromUcs4(&*point, 1);
    // Stops instead of skipping, so a paste is cut at the limit and no later, shorter character
    // slips in.
    if (Exceeds(*this, head + units + tail)) break;
    head += units;
  }
  return {head + tail, head.size()};
}

}  // namespace zelmora::ui
