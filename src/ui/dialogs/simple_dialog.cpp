/*
 * Fills a dialog from a `SimpleDialogShowData`, which the request has to carry, and wires both
 * buttons alike: a click runs the button's callback, if it has one, and then closes the dialog.
 */
#include "ui/dialogs/simple_dialog.h"

namespace zelmora::ui {

Task<> SimpleDialog::OnBeforeShow(IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& content = RequireData<SimpleDialogShowData>();
  _titleText->SetText(content.Title);
  _contentText->SetText(content.Message);
  SetUpButton(*_actionButton, content.ActionButtonData);
  SetUpButton(*_closeButton, content.CloseButtonData);
}

void SimpleDialog::SetUpButton(CustomButton& button, const SimpleDialogButton& data) {
  button.SetActive(!data.Title.isEmpty());
  button.SetText(data.Title);
  // The callback is captured by value because the handler outlives this call.
  button.OnButtonClicked.Subscribe(this, [this, callback = data.OnClicked] {
    if (callback) RunGuarded(callback);
    Close();
  });
}

}  // namespace zelmora::ui
