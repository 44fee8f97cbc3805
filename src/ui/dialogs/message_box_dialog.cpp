/*
 * Fills an alert with a title, a message and at most two buttons, and reports back when it closes.
 * `OnBeforeShow` copies the caller's record into `_data`, which the later handlers read for their
 * callbacks. Either button ends in `OnCloseButtonClicked`, the action button only if its flag
 * allows it, and that leads to `Close`.
 */
#include "ui/dialogs/message_box_dialog.h"

#include <algorithm>
#include <cmath>

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"

namespace zelmora::ui {

namespace {

constexpr qreal LeastMessageShare = 0.1;
constexpr qreal MostMessageShare = 0.6;

void ShowWithValues(CustomText& widget, const QString& text, const std::optional<FormatArgs>& values) {
  if (values) {
    widget.SetTextWithValue(text, *values);
  } else {
    widget.SetText(text);
  }
}

// The projection turns each button into "only closes: yes or no" and `find` compares that with
// `onlyCloses`. For the behaviours {other, DoNothing, DoNothing}, true gives the second button and
// false the first; the third is never shown. No match gives `nullopt`.
std::optional<records::Button> FirstButton(const std::vector<records::Button>& buttons, bool onlyCloses) {
  const auto found = std::ranges::find(buttons, onlyCloses, [](const records::Button& button) {
    return button.behaviour == records::ButtonBehaviour::DoNothing;
  });
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<records::Button> MessageBoxShowData::DefaultButtons() {
  return {{.title = localization::GameLocalization::Translate(localization::LocalizationKeys::Ok)}};
}

ShowDialogRequest MessageBoxRequest(QString message, DialogShow placement) {
  return {.Type = DialogType::MessageBox,
          .DialogShow = placement,
          .BeforeShowData = MessageBoxShowData{.Message = std::move(message)}};
}

Task<> MessageBoxDialog::OnBeforeShow(IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  // Without such a record `_data` keeps its initial values: empty texts and the default "Ok".
  if (const auto* given = DataAs<MessageBoxShowData>()) _data = *given;
  SetContent();
  _closeButton->OnButtonClicked.Subscribe(this, &MessageBoxDialog::OnCloseButtonClicked);
  // Keeps the last value reported. It starts as false, so a click before any report leaves the box
  // open.
  _actionButton->OnBeforeDataMustCall.Subscribe(this, [this](bool canClose) { _canActionButtonClose = canClose; });
  _actionButton->OnButtonClicked.Subscribe(this, [this] {
    if (_canActionButtonClose) OnCloseButtonClicked();
  });
  // The layout settles meanwhile, and a dialog that asked for the box as it closed has gone.
  co_await NextFrame();
}

void MessageBoxDialog::SetContent() {
  ShowWithValues(*_titleText, _data.Title, _data.TileValue);
  ShowWithValues(*_contentText, _data.Message, _data.MessageValue);
  _actionButton->Setup(FirstButton(_data.ButtonsData, false));
  _closeButton->Setup(FirstButton(_data.ButtonsData, true));
}

// In a dialog 1000 high, a text of 42.3 gets 100, one of 250.2 gets 251 and one of 900 gets 600.
// `dialogHeight` must not be negative, since `std::clamp` needs its lower bound not to exceed the
// upper.
qreal MessageBoxDialog::messageAreaHeight(qreal textHeight, qreal dialogHeight) {
  return std::clamp(std::ceil(textHeight), LeastMessageShare * dialogHeight, MostMessageShare * dialogHeight);
}

void MessageBoxDialog::OnCloseButtonClicked() {
  if (_data.OnCloseButtonClicked) RunGuarded(_data.OnCloseButtonClicked);
  Close();
}

void MessageBoxDialog::Close() {
  // Keeps `OnDialogClosed` from running again when `Close` is called on a box that is already
  // closed.
  if (IsClosed()) return;
  Dialog::Close();
  if (_data.OnDialogClosed) RunGuarded(_data.OnDialogClosed);
}

}  // namespace zelmora::ui
