#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "ui/input/input_filter.h"

namespace zelmora::ui {

/// The text entry widget. It drives the editor of its template, `InputBox`.
class CustomInputField : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY textChanged)
  Q_PROPERTY(int inputMethodHints READ InputMethodHints NOTIFY keyboardTypeChanged)
  ZELMORA_REFERENCE(QQuickItem, editable)
  /// In UTF-16 units, or in characters as a player sees them when `limitInCharacters`; 0 is no limit.
  Q_PROPERTY(int characterLimit MEMBER _characterLimit NOTIFY characterLimitChanged)
  Q_PROPERTY(bool limitInCharacters MEMBER _limitInCharacters NOTIFY characterLimitChanged)
  Q_PROPERTY(zelmora::ui::validation::InputCharacterValidation characterValidation MEMBER _characterValidation NOTIFY
                 characterValidationChanged)
  Q_PROPERTY(KeyboardType keyboardType MEMBER _keyboardType NOTIFY keyboardTypeChanged)
  Q_PROPERTY(LineType lineType MEMBER _lineType NOTIFY lineTypeChanged)
  Q_PROPERTY(bool readOnly MEMBER _readOnly NOTIFY readOnlyChanged)
  Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
  Q_PROPERTY(bool selectAllOnFocus MEMBER _selectAllOnFocus)
  Q_PROPERTY(bool restoreOriginalTextOnEscape MEMBER _restoreOriginalTextOnEscape)
  /// Whether a device that shows a text box of its own above its keyboard is asked to leave it out.
  Q_PROPERTY(bool hideMobileInput MEMBER _hideMobileInput NOTIFY hideMobileInputChanged)

 public:
  enum KeyboardType { Default, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, EmailAddress };
  Q_ENUM(KeyboardType)
  enum LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  Q_ENUM(LineType)

  using CommonUIBehaviour::CommonUIBehaviour;

  /// Raised for every change of the text, whether the player or code made it.
  Event<QString> ValueChanged;
  Event<QString> Submitted;
  Event<QString> EndEdited;

  /// True when this frame's press of the back key is used up by taking the on-screen keyboard away.
  static bool TryDismissKeyboardOnBack();

  [[nodiscard]] QString Text() const { return _text; }
  void SetText(const QString& text);
  void SetCharacterLimit(int limit, InputFilter::LimitUnit unit = InputFilter::LimitUnit::Utf16) {
    setProperty("limitInCharacters", unit == InputFilter::LimitUnit::Character);
    setProperty("characterLimit", limit);
  }
  void SetCharacterValidation(InputCharacterValidation validation);
  void SetKeyboardType(KeyboardType type) { setProperty("keyboardType", type); }
  void SetHideMobileInput(bool hide) { setProperty("hideMobileInput", hide); }
  void SetInteractable(bool isInteractable);

  Q_INVOKABLE void activateInputField();
  void DeactivateInputField();

 Q_SIGNALS:
  void textChanged();
  void characterLimitChanged();
  void characterValidationChanged();
  void keyboardTypeChanged();
  void lineTypeChanged();
  void readOnlyChanged();
  void interactableChanged();
  void hideMobileInputChanged();

 protected:
  void componentComplete() override;
  void OnDisable() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void OnEdited();

 private:
  [[nodiscard]] bool IsRightToLeft() const;
  [[nodiscard]] int InputMethodHints() const;
  void OnFocusChanged(bool focused);
  void OnBackKey();
  /// True when the key is used up.
  bool OnKey(int key);
  void Accept(const QString& text);

  QString _text;
  QString _textBeforeEditing;
  int _characterLimit = 0;
  bool _limitInCharacters = false;
  InputCharacterValidation _characterValidation = InputCharacterValidation::None;
  KeyboardType _keyboardType = Default;
  LineType _lineType = SingleLine;
  bool _readOnly = false;
  bool _interactable = true;
  bool _selectAllOnFocus = true;
  bool _restoreOriginalTextOnEscape = true;
  bool _hideMobileInput = false;
};

}  // namespace zelmora::ui
