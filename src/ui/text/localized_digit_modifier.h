#pragma once

#include <QString>

namespace zelmora::ui {

/// Chooses the digits that a text is shown with.
struct LocalizedDigitModifier {
  /// `text` as it is displayed. A text without letters takes the language's digits, and so does a Persian-script text
  /// in Persian, apart from the digits of a word with a Latin letter ("Homa832"). Any other text, such as a Latin name
  /// or a code, keeps the digits it has. The thousands separator between converted digits follows them.
  [[nodiscard]] static QString Apply(QString text, bool usePersianDigits);
};

}  // namespace zelmora::ui
