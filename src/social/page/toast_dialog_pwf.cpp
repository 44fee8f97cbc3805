/*
 * Fills the toast from its show data, or leaves the content to the base class when there is none.
 */
#include "social/page/toast_dialog_pwf.h"

namespace zelmora::social {

void ToastDialog_PWF::SetContent() {
  const auto* data = DataAs<ToastShowData_Pwf>();
  _actionButton->SetActive(data && data->HasActionButton());
  if (!data) return ToastDialog_Base::SetContent();
  _messageText->SetText(data->Message);
  _actionButton->SetText(data->ActionButtonTitle);
  // The handler is copied into the lambda, so the click does not depend on the show data.
  _actionButton->OnButtonClicked.Subscribe(this, [this, action = data->OnButtonClicked] {
    action();
    Close();
  });
}

}  // namespace zelmora::social
