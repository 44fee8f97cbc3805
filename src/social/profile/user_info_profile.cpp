/*
 * Runs the name editor of the account tab, which is either showing the name or editing it.
 * EditNameClicked opens the editor, UpdateUsername checks the text and SendName calls the server
 * inside the touch block. Success updates the stored user and returns to showing; a failed call
 * goes through GiveUp, which shows a message and resets the view. The number of changes left
 * decides whether editing can start.
 */
#include "social/profile/user_info_profile.h"

#include <algorithm>

#include "backend/http/api_exception.h"
#include "core/signals/menu_signals.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "social/page/alert.h"
#include "social/profile/own_avatar.h"

namespace zelmora::social {

using ui::DialogShow;

void UserInfoProfile::Init(session::InitDataStore& initData, ui::ITouchBlock& touchBlock,
                           ui::IDialogManager& dialogManager, backend::ClientApiService& api) {
  _initData = &initData;
  _touchBlock = &touchBlock;
  _dialogManager = &dialogManager;
  _clientApiService = &api;
}

void UserInfoProfile::Awake() {
  _inputField->SetHideMobileInput(true);
  _inputField->SetCharacterLimit(MaxNameLength);
  _editButton->OnButtonClicked.Subscribe(this, &UserInfoProfile::EditNameClicked);
  _submitButton->OnButtonClicked.Subscribe(this, &UserInfoProfile::UpdateUsername);
  _inputField->Submitted.Subscribe(this, [this](const QString&) {
    // The keyboard's submit takes the same way as a click. The button is active only while
    // editing, so a submit at other times does nothing.
    if (_submitButton->IsActive()) Q_EMIT _submitButton->clicked();
  });
}

void UserInfoProfile::OnShow() {
  const auto user = _initData->User();
  SetEditMode(false);
  ShowOwnAvatar(*_avatarView, *_initData);
  _placeHolderNameText->SetText(DisplayName(user->name, user->user_id));
  _inputField->SetText({});
  SetRemainingTimeText();
}

int UserInfoProfile::RemainingChanges() const {
  // A missing or negative count is taken as 0, so no more than the maximum is ever left. A count
  // above the maximum gives a negative result, which is why callers test for more than 0.
  return MaxEditNameCount - std::max(0, _initData->User()->name_changes.value_or(0));
}

void UserInfoProfile::SetEditMode(bool editing) {
  _inputField->SetInteractable(editing);
  _submitButton->SetActive(editing);
  // Edit and submit replace each other, so just one of them is active.
  _editButton->SetActive(!editing);
  _editButton->SetInteractable(RemainingChanges() > 0);
}

void UserInfoProfile::SetRemainingTimeText() {
  const int remaining = RemainingChanges();
  _editNameRemainingTime->SetTextWithValueByKey(
      remaining > 0 ? localization::LocalizationKeys::Page_Profile_AccountTab::RemainChangeUsernameMessage
                    : localization::LocalizationKeys::Page_Profile_AccountTab::CannotChangeUsernameAnymoreMessage,
      remaining);
}

void UserInfoProfile::EditNameClicked() {
  // Editing starts from the name on show. The field is activated last, after SetEditMode has made
  // it interactable.
  _inputField->SetText(_placeHolderNameText->Text());
  SetEditMode(true);
  _inputField->activateInputField();
}

Task<> UserInfoProfile::UpdateUsername() {
  const QString name = _inputField->Text();
  // An empty name leaves the editor open, unlike the failures that go through GiveUp.
  if (name.isEmpty())
    co_return ShowAlert(*_dialogManager, localization::LocalizationKeys::Page_Profile::EmptyUserNameError,
                        DialogShow::STACK);
  try {
    co_await _touchBlock->RunAsync(
        std::bind_front(&UserInfoProfile::SendName, this, name),
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::WaitForServerResponse));
  } catch (const backend::ApiException&) {
    // By now the blocker's run has ended, so the message is stacked. SendName still runs inside it
    // and asks to replace the current dialog instead.
    GiveUp(ExceptionErrorKey, DialogShow::STACK);
  }
}

Task<> UserInfoProfile::SendName(QString name, CancellationToken cancel) {
  const auto answer = co_await WithCancellation(_clientApiService->UpdateDisplayNameAsync(name), cancel);
  if (!answer) co_return GiveUp(ExceptionErrorKey, DialogShow::REPLACE_CURRENT);
  if (!answer->IsSuccess) co_return GiveUp(RefusalKey(answer->Message), DialogShow::REPLACE_CURRENT);

  auto& changes = _initData->User()->name_changes;
  // Counted before the two calls below, since both read RemainingChanges: after the last permitted
  // change, the text and the edit button must already reflect 0.
  changes = changes.value_or(0) + 1;
  _initData->UpdateUserName(answer->NewName);
  core::SignalManager::Get<core::OnRequestUsernameUpdateSignal>().Dispatch(name);
  SetRemainingTimeText();
  SetEditMode(false);
  _placeHolderNameText->SetText(name);
}

void UserInfoProfile::GiveUp(const QString& messageKey, DialogShow placement) {
  ShowAlert(*_dialogManager, messageKey, placement);
  // Leaves the edit mode and drops the typed text, so a new try starts from the stored name.
  OnShow();
}

}  // namespace zelmora::social
