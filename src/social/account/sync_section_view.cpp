#include "social/account/sync_section_view.h"

#include "localization/localization_keys.h"

namespace zelmora::social {

void SyncSection_View::Awake() {
  for (auto* button : {_checkButton, _editButton}) {
    button->OnButtonClicked.Subscribe(this, [this] { CodeRequested.Dispatch(_inputField->Text()); });
  }
  _confirmButton->OnButtonClicked.Subscribe(this, [this] { CodeEntered.Dispatch(_inputField->Text()); });
  _inputField->Submitted.Subscribe(this, [this](const QString&) { PressShownButton(); });
}

void SyncSection_View::PressShownButton() {
  for (auto* button : {_checkButton, _editButton, _confirmButton}) {
    if (!button->IsActive() || !button->Interactable()) continue;
    Q_EMIT button->clicked();
    return;
  }
}

void SyncSection_View::Prompt(const QString& message, const QString& placeHolder) {
  _inputField->SetText({});
  _messageText->SetText(message);
  _placeHolderText->SetText(placeHolder);
}

void SyncSection_View::ShowTimeLeft(std::chrono::seconds left) {
  _timer->SetTextWithValueByKey(localization::LocalizationKeys::Resend_Code_Timer, left.count());
}

}  // namespace zelmora::social
