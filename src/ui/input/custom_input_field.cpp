/*
 * Keeps `_text` and the template's editor in step, and ties focus to the on-screen keyboard. A
 * player's edit reaches `OnEdited`, passes through an `InputFilter` and is stored by `SetText`,
 * which also writes a corrected text back to the editor. Text set by code goes to `SetText`
 * directly and is not filtered. Losing focus is the common end of editing: Return, the back key
 * and disabling all clear the focus, and `OnFocusChanged` then closes the keyboard and raises
 * `EndEdited`.
 */
#include "ui/input/custom_input_field.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlProperty>

#include "platform/async/frame_loop.h"
#include "platform/device/device.h"
#include "platform/scene/stage.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

namespace {

// Alive from the moment that the on-screen keyboard is taken away until the end of that frame.
std::weak_ptr<void> keyboardJustDismissed;

bool IsKeyboardOnScreen() {
  auto* device = Device::CurrentOrNull();
  return device && device->Keyboard().IsOpen();
}

void DismissKeyboard() {
  const auto mark = std::make_shared<bool>();
  keyboardJustDismissed = mark;
  // The empty callback exists to own `mark`. Once the frame loop lets go of it, the weak pointer
  // expires and the back key counts as free again.
  FrameLoop::Current().AtEndOfFrame([mark] {});
  Device::Current().Keyboard().Close();
}

}  // namespace

bool CustomInputField::TryDismissKeyboardOnBack() {
  if (IsKeyboardOnScreen()) {
    DismissKeyboard();
    if (auto* focused = qobject_cast<QQuickItem*>(QGuiApplication::focusObject())) focused->setFocus(false);
  }
  // Also true when the keyboard was taken away earlier in the same frame, for instance through
  // `OnBackKey`, so the order in which the two see the key does not matter.
  return !keyboardJustDismissed.expired();
}

void CustomInputField::SetText(const QString& text) {
  Accept(text);
  // Compares with and writes `_text`, not `text`, because a `ValueChanged` handler may have set
  // another text during `Accept`. Before completion the text is only stored, and
  // `componentComplete` passes it on.
  if (_editable && isComponentComplete() && _editable->property("text") != _text) _editable->setProperty("text", _text);
}

void CustomInputField::SetCharacterValidation(InputCharacterValidation validation) {
  setProperty("characterValidation", QVariant::fromValue(validation));
}

void CustomInputField::SetInteractable(bool isInteractable) {
  if (!isInteractable) DeactivateInputField();
  setProperty("interactable", isInteractable);
}

void CustomInputField::activateInputField() {
  if (_interactable && isVisible()) _editable->forceActiveFocus();
}

void CustomInputField::DeactivateInputField() {
  _editable->setFocus(false);
}

void CustomInputField::componentComplete() {
  CommonUIBehaviour::componentComplete();
  _editable->setProperty("text", _text);
  _editable->installEventFilter(this);
  Stage::Current().BackPressed.Subscribe(this, &CustomInputField::OnBackKey);
  connect(_editable, &QQuickItem::activeFocusChanged, this, &CustomInputField::OnFocusChanged);
  // The editor is known only as a `QQuickItem`, so its `text` is watched by property name. `SLOT`
  // looks `OnEdited` up by name too, so it must remain a slot.
  QQmlProperty(_editable, u"text"_s).connectNotifySignal(this, SLOT(OnEdited()));
}

void CustomInputField::OnDisable() {
  DeactivateInputField();
}

void CustomInputField::OnEdited() {
  const QString edited = _editable->property("text").toString();
  // Writing to the editor in `SetText` raises this signal again; the equal text ends the loop
  // here.
  if (edited == _text) return;
  const InputFilter filter{_characterValidation, _characterLimit, _lineType == MultiLineNewline,
                           _limitInCharacters ? InputFilter::LimitUnit::Character : InputFilter::LimitUnit::Utf16};
  const auto [text, cursor] = filter.Apply(_text, edited, _editable->property("cursorPosition").toInt());
  SetText(text);
  // In a digit field holding "12", typing "a" gives "12a". The filter returns "12" with cursor 2,
  // `SetText` restores the editor, and the cursor is then put where the accepted input ends.
  if (text != edited) _editable->setProperty("cursorPosition", cursor);
}

void CustomInputField::Accept(const QString& text) {
  if (text == _text) return;
  _text = text;
  Q_EMIT textChanged();
  ValueChanged.Dispatch(QString(text));
}

void CustomInputField::OnFocusChanged(bool focused) {
  if (IsDestroyed()) return;
  if (focused) {
    _textBeforeEditing = _text;
    if (auto* device = Device::CurrentOrNull()) device->Keyboard().Open();
    if (_selectAllOnFocus) QMetaObject::invokeMethod(_editable, "selectAll");
    return;
  }
  if (IsKeyboardOnScreen()) DismissKeyboard();
  EndEdited.Dispatch(Text());
}

bool CustomInputField::eventFilter(QObject* /*watched*/, QEvent* event) {
  return event->type() == QEvent::KeyPress && OnKey(static_cast<QKeyEvent*>(event)->key());
}

void CustomInputField::OnBackKey() {
  if (!_editable->hasActiveFocus()) return;
  // With the keyboard up, the back key only puts it away and the edit is kept. The old text has to
  // be restored before the focus goes, since losing focus sends `EndEdited` with the current text.
  if (_restoreOriginalTextOnEscape && !IsKeyboardOnScreen()) SetText(_textBeforeEditing);
  DeactivateInputField();
}

bool CustomInputField::OnKey(int key) {
  // In `MultiLineNewline` the key is left to the editor, which can then break the line. The other
  // two line types submit, and `Submitted` comes before the `EndEdited` that the loss of focus
  // raises.
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || _lineType == MultiLineNewline) return false;
  Submitted.Dispatch(Text());
  DeactivateInputField();
  return true;
}

bool CustomInputField::IsRightToLeft() const {
  // Number and email fields stay left to right whatever they hold.
  return _characterValidation == InputCharacterValidation::None && CustomText::IsRtlText(_text);
}

int CustomInputField::InputMethodHints() const {
  switch (_keyboardType) {
    case NumbersAndPunctuation:
      return Qt::ImhPreferNumbers;
    case Url:
      return Qt::ImhUrlCharactersOnly;
    case NumberPad:
      return Qt::ImhDigitsOnly;
    case PhonePad:
      return Qt::ImhDialableCharactersOnly;
    case EmailAddress:
      return Qt::ImhEmailCharactersOnly;
    default:
      return Qt::ImhNone;
  }
}

}  // namespace zelmora::ui
