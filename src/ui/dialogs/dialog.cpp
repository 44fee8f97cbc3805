#include "ui/dialogs/dialog.h"

#include <stdexcept>

#include "platform/scene/stage.h"
#include "platform/tween/animate.h"
#include "ui/input/custom_input_field.h"
#include "ui/layout/fill_parent.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

namespace {

constexpr auto PopTime = 200ms;

}  // namespace

void Dialog::componentComplete() {
  // It is active, so that its parts wake and lay themselves out, but unseen and untouchable until it is shown.
  setOpacity(0);
  setEnabled(false);
  CommonUIBehaviour::componentComplete();
}

Task<> Dialog::OnBeforeShow(IBeforeShowData data) {
  FillParent(*this);
  _beforeShowData = std::move(data);
  return {};
}

Task<> Dialog::OnAfterShow(IAfterShowData data) {
  _afterShowData = std::move(data);
  return {};
}

Task<> Dialog::Show() {
  if (IsClosed()) co_return;
  const bool wasInView = IsShowing();
  if (!std::exchange(_shown, true)) ConnectControls();
  setOpacity(1);
  setEnabled(true);
  SetActive(true);
  OnDialogOpened.Dispatch(this);
  // One that stayed in view under a toast must not pop up again from under the player's finger.
  if (wasInView) co_return;
  if (auto* shade = BlackShade()) shade->Hide();
  if (auto* panel = ContentPanel()) Transform(panel).SetScale(0);
  co_await PlayAnimation(true);
}

void Dialog::ConnectControls() {
  if (auto* button = GetCachedComponentInChildren<CloseButton>()) {
    button->OnButtonClicked.Subscribe(this, &Dialog::CloseBtnClicked);
  }
  Stage::Current().BackPressed.Subscribe(this, [this] {
    if (IsShowing() && !CustomInputField::TryDismissKeyboardOnBack()) OnBackKey();
  });
}

void Dialog::OnBackKey() {
  if (!_disableBack) Close();
}

Task<> Dialog::PlayAnimation(bool isShowing) {
  if (auto* shade = BlackShade()) shade->Show(PopTime);
  const Animate panel(ContentPanel());
  co_await (isShowing ? panel.ScaleTo(1, PopTime).From(0).SetEase(Ease::OutBack)
                      : panel.ScaleTo(0, PopTime).From(1).SetEase(Ease::Linear));
}

void Dialog::Hide() {
  SetActive(false);
}

void Dialog::Close() {
  if (IsClosed()) return;
  _closed = true;
  OnDialogClosed.Dispatch(this);
  Destroy();
}

void Dialog::FailForWrongData() const {
  throw std::invalid_argument("The dialog " + EnumName(GetDialogType()).toStdString() +
                              " was not given its show data.");
}

}  // namespace zelmora::ui
