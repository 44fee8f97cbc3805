#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zelmora::ui {

namespace validation {
Q_NAMESPACE
QML_NAMED_ELEMENT(Validation)

enum class InputCharacterValidation { None = 0, Digit = 1, Integer = 2, EmailAddress = 6 };
Q_ENUM_NS(InputCharacterValidation)

}  // namespace validation

using validation::InputCharacterValidation;

/// Decides what of a player's typing or pasting enters a field.
struct InputFilter {
  struct Result {
    QString Text;
    qsizetype Cursor;
  };

  /// What becomes of the edit that turned `before` into `after` and left the cursor at `cursor`. Only the inserted
  /// characters can be refused. Number fields take Persian digits as their ASCII forms.
  [[nodiscard]] Result Apply(const QString& before, const QString& after, qsizetype cursor) const;

  InputCharacterValidation Validation = InputCharacterValidation::None;
  /// In UTF-16 units; 0 is no limit.
  int CharacterLimit = 0;
  bool AllowLineBreaks = false;
};

}  // namespace zelmora::ui
