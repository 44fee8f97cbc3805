#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zelmora::ui {

namespace validation {
Q_NAMESPACE
QML_NAMED_ELEMENT(Validation)

enum class InputCharacterValidation { None = 0, Digit = 1, Integer = 2, EmailAddress = 6 };
Q_ENUM_NS(InputCharacterValidation)

}  // namespace validation

using validation::InputCharacterValidation;

/// The characters of `text` as a player sees them: an emoji or a letter with its marks is one, however many UTF-16
/// units it takes.
[[nodiscard]] QStringList Characters(const QString& text);

/// Decides what of a player's typing or pasting enters a field.
struct InputFilter {
  struct Result {
    QString Text;
    qsizetype Cursor;
  };

  /// What becomes of the edit that turned `before` into `after` and left the cursor at `cursor`. Only the inserted
  /// characters can be refused. Number fields take Persian digits as their ASCII forms.
  [[nodiscard]] Result Apply(const QString& before, const QString& after, qsizetype cursor) const;

  enum class LimitUnit { Utf16, Character };

  InputCharacterValidation Validation = InputCharacterValidation::None;
  /// In `Unit`s; 0 is no limit.
  int CharacterLimit = 0;
  bool AllowLineBreaks = false;
  LimitUnit Unit = LimitUnit::Utf16;
  /// A limit in characters also bounds the units: no character that a field means to hold is longer, and a paste of
  /// endless marks on one letter would otherwise be counted again for each.
  static constexpr int LongestCharacter = 32;
};

}  // namespace zelmora::ui
