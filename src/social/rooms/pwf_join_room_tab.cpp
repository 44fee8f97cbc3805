#include "social/rooms/pwf_join_room_tab.h"

#include "core/log/logger.h"
#include "core/prefs/prefs.h"
#include "platform/async/wait.h"

namespace zelmora::social {

void PwfJoinRoomTab::Awake() {
  _startButton->SetInteractable(false);
  _codeView->OnCodeChanged.Subscribe(this, [this](bool isComplete) { _startButton->SetInteractable(isComplete); });
  _startButton->OnButtonClicked.Subscribe(this, &PwfJoinRoomTab::StartButtonClicked);
  _invitationsList->OnInvitationChose.Subscribe(this, [this](const QString& token) { _codeView->SetCode(token); });
  _invitationsList->OnInvitationCancel.Subscribe(
      this, [this](const QString& token) { UpdateList(std::bind_front(&PwfJoinRoomTab::Decline, this, token)); });
  // The player did not ask for this call, so it must not take the blocker from one that they did ask for.
  _invitationsList->OnInvitationExpired.Subscribe(
      this, [this](const QString& token) { _clientApiService->CancelFriendlyInvitationAsync(token).IgnoreFailure(); });
}

// The start button is off while the boxes are not full, but a press may already be on its way. A short purse is
// told first, as for any room.
void PwfJoinRoomTab::StartButtonClicked() {
  const QString code = _codeView->GetCode();
  const bool canPay = HaveEnoughCurrency(Config().PWFEntry, records::BuyableCurrencyType::Coin);
  if (canPay && (code.isEmpty() || !_codeView->FillsEveryBox(code))) return;
  EnterRoom({.MatchToken = code});
}

void PwfJoinRoomTab::Show() {
  PwfTab::Show();
  _startButton->SetPrice(Config().PWFEntry);
  Refresh(_latestShowing.Renew());
}

Task<> PwfJoinRoomTab::Refresh(CancellationToken showing) {
  co_await UpdateList(std::bind_front(&PwfJoinRoomTab::FetchInvitations, this));
  // A link's code is left for the showing that overtook this one.
  showing.ThrowIfCancellationRequested();
  _codeView->SetCode(core::Prefs::DeepLinkRoomCode.Get());
  core::Prefs::DeepLinkRoomCode.Set(u""_s);
}

Task<> PwfJoinRoomTab::UpdateList(std::function<Task<>(CancellationToken)> work) {
  try {
    if (co_await _touchBlock->RunAsync(std::move(work))) co_return;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    ShowMessage(FailedResponseText);
  }
  _invitationsList->ClearList();
}

Task<> PwfJoinRoomTab::FetchInvitations(CancellationToken cancel) {
  ShowInvitationItems(co_await WithCancellation(_clientApiService->GetUserInvitationsAsync(), cancel));
}

void PwfJoinRoomTab::ShowInvitationItems(const std::vector<records::FriendlyMatchInvitationVM>& invitations) {
  std::vector<FriendlyMatchInvitationModel> models;
  std::ranges::transform(invitations, std::back_inserter(models), &FriendlyMatchInvitationModel::CreateModel);
  _invitationsList->ShowInvitations(models);
}

Task<> PwfJoinRoomTab::Decline(QString matchToken, CancellationToken cancel) {
  if (co_await WithCancellation(_clientApiService->CancelFriendlyInvitationAsync(matchToken), cancel)) {
    _invitationsList->RemoveInvitation(matchToken);
  } else {
    ShowMessage(FailedResponseText);
  }
}

}  // namespace zelmora::social
