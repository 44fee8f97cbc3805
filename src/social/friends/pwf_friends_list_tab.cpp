#include "social/friends/pwf_friends_list_tab.h"

#include "core/log/logger.h"
#include "platform/async/wait.h"
#include "social/friends/search_friends_dialog.h"

namespace zelmora::social {

void PwfFriendsListTab::Awake() {
  _addFriendButton->OnButtonClicked.Subscribe(this, &PwfFriendsListTab::AddNewFriendsToList);
  _modifyButton->OnButtonClicked.Subscribe(this, [this] { HandleModifyMode(!Modifying()); });
  _cancelButton->OnButtonClicked.Subscribe(this, [this] { HandleModifyMode(false); });
  _confirmButton->OnButtonClicked.Subscribe(this, &PwfFriendsListTab::OnConfirmModifyClicked);
  _friendsList->OnSelectedItemChanged.Subscribe(
      this, [this](const QString&) { _confirmButton->SetInteractable(_friendsList->IsAnyFriendSelected()); });
}

void PwfFriendsListTab::Show() {
  PwfTab::Show();
  UpdateFriends();
}

void PwfFriendsListTab::HandleModifyMode(bool on) {
  SetModifying(on);
  _friendsList->SetSelectionModeActive(on);
  _addFriendButton->SetInteractable(!on);
  _confirmButton->SetInteractable(false);
}

Task<> PwfFriendsListTab::UpdateFriends() {
  HandleModifyMode(false);
  co_await LoadFriends(_friendsList);
  _modifyButton->SetInteractable(_friendsList->Count() > 0);
}

void PwfFriendsListTab::AddNewFriendsToList() {
  const auto refresh = [tab = Ref(this)] {
    if (tab) tab->UpdateFriends();
  };
  _dialogManager->ShowDialog({.Type = ui::DialogType::SearchFriends, .BeforeShowData = SearchFriendShowData{refresh}});
}

Task<> PwfFriendsListTab::OnConfirmModifyClicked() {
  try {
    const auto removed = co_await _touchBlock->RunAsync(std::bind_front(&PwfFriendsListTab::RemoveSelected, this));
    if (!removed) co_return;
    if (*removed) co_return co_await UpdateFriends();
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  ShowMessage(FailedResponseText);
}

Task<std::optional<bool>> PwfFriendsListTab::RemoveSelected(CancellationToken cancel) {
  co_return co_await WithCancellation(_clientApiService->RemoveFriendsAsync(_friendsList->GetSelectedFriendsIds()),
                                      cancel);
}

}  // namespace zelmora::social
