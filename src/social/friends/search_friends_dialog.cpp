/*
 * Takes a typed name or id through a local check, a server search and, on request, an add. Both
 * server calls run inside the touch block and take its cancellation token. A found player fills
 * the friend item, whose add request starts the second call. Problems on either way end in
 * ShowError, which stays silent once the dialog is closed.
 */
#include "social/friends/search_friends_dialog.h"

#include "core/log/logger.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "social/page/alert.h"

namespace zelmora::social {

namespace {

/// The key of the message for a lower-cased text that is not worth a call.
std::optional<QString> ObjectionTo(const QString& text, const records::UserDto& user) {
  if (text.trimmed().isEmpty()) return localization::LocalizationKeys::Alert::FriendInfoIsEmpty;
  // The text arrives in lower case, so the player's own id and name are lowered too: "ALI" typed
  // by a player named "Ali" is compared as "ali" and refused.
  if (text == user.user_id.toLower() || text == user.name.toLower())
    return localization::LocalizationKeys::Alert::CannotAddYourselfToFriendsList;
  // No encoding keeps these two from being read as steps of the path.
  if (text == u"." || text == u"..") return localization::LocalizationKeys::Alert::CannotFindFriend;
  return std::nullopt;
}

}  // namespace

void SearchFriendsDialog::Init(backend::ClientApiService& api, ui::ITouchBlock& touchBlock,
                               session::InitDataStore& initData, ui::IDialogManager& dialogManager) {
  _clientApiService = &api;
  _touchBlock = &touchBlock;
  _initData = &initData;
  _dialogManager = &dialogManager;
}

Task<> SearchFriendsDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _confirmButton->OnButtonClicked.Subscribe(this, &SearchFriendsDialog::ConfirmButtonClicked);
  _friendItem->OnAddRequest.Subscribe(this, &SearchFriendsDialog::AddFriendClicked);
  _inputField->ValueChanged.Subscribe(this, &SearchFriendsDialog::ConfirmButtonInteractable);
  // ValueChanged reports only later edits, so the button is set once here for the text already in
  // the field.
  ConfirmButtonInteractable(_inputField->Text());
}

void SearchFriendsDialog::Close() {
  // A repeated call on a closed dialog stops here, so OnFinished is not run again.
  if (IsClosed()) return;
  if (const auto* data = DataAs<SearchFriendShowData>(); data && data->OnFinished) data->OnFinished();
  Dialog::Close();
}

void SearchFriendsDialog::ConfirmButtonInteractable(const QString& text) {
  // The test for empty text still counts when the minimum is set to 0. A single space passes with
  // the minimum of 1 and is refused by ObjectionTo after the click.
  _confirmButton->SetInteractable(!text.isEmpty() && text.size() >= MinUsernameLenght());
}

Task<> SearchFriendsDialog::ConfirmButtonClicked() {
  const QString text = _inputField->Text().toLower();
  if (const auto objection = ObjectionTo(text, *_initData->User())) co_return ShowError(*objection);
  try {
    const bool answered = co_await _touchBlock->RunAsync(std::bind_front(&SearchFriendsDialog::Search, this, text));
    // Reached whenever the call did not throw, so the field is cleared even for a player who was
    // not found. After an exception the typed text stays for another try.
    _inputField->SetText({});
    if (answered) co_return;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  ShowError(FailedOperationKey);
}

Task<> SearchFriendsDialog::Search(QString text, CancellationToken cancel) {
  const auto found = co_await WithCancellation(_clientApiService->PwfSearchUserAsync(text), cancel);
  // An answer that names nobody finds nobody: there would be no one to add.
  if (!found || IsBlank(found->UserId)) co_return ShowError(localization::LocalizationKeys::Alert::CannotFindFriend);
  _friendItem->SetActive(true);
  _friendItem->UpdateView(FriendViewModel::CreateFriendModel(*found));
}

Task<> SearchFriendsDialog::AddFriendClicked(QString userId) {
  try {
    co_await _touchBlock->RunAsync(std::bind_front(&SearchFriendsDialog::AddFriend, this, userId));
  } catch (const std::exception&) {
    ShowError(FailedOperationKey);
  }
}

Task<> SearchFriendsDialog::AddFriend(QString userId, CancellationToken cancel) {
  // A refusal arrives as false and not as an exception. The item is marked as added only after the
  // server has agreed.
  if (!co_await WithCancellation(_clientApiService->AddFriendAsync(userId), cancel))
    co_return ShowError(FailedOperationKey);
  _friendItem->SetAlreadyAdded(true);
}

void SearchFriendsDialog::ShowError(const QString& key) {
  // A call can end after the player has closed the dialog, and its message would then appear out
  // of place.
  if (!IsClosed()) ShowAlert(*_dialogManager, key, ui::DialogShow::STACK);
}

}  // namespace zelmora::social
