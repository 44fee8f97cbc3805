/*
 * Turns an invitation record into the model a row needs, then draws that model in a reusable row.
 * The row's events carry no token, so a listener reads MatchToken() from the row to learn which
 * invitation was meant.
 */
#include "social/rooms/pwf_invitation_item.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "ui/text/custom_text.h"

namespace zelmora::social {
namespace {

constexpr auto UnknownSenderKey = "Page/PlayWithFriends/JoinRoomTab/UnknownSender"_L1;

}  // namespace

using localization::GameLocalization;

FriendlyMatchInvitationModel FriendlyMatchInvitationModel::CreateModel(
    const records::FriendlyMatchInvitationVM& invitation) {
  // Falls back in two steps: without a sender the translated placeholder is used, and a sender
  // with an empty name is shown by user id.
  const auto senderName = [&sender = invitation.Sender] {
    if (!sender) return GameLocalization::Translate(UnknownSenderKey);
    return sender->Name.isEmpty() ? sender->UserId : sender->Name;
  };
  // A record without a match configuration gives 0 rounds instead of failing.
  return {.MatchToken = invitation.MatchToken,
          .ExpireAtUtc = invitation.ExpiersAtUTC,
          .SenderUsername = senderName(),
          .Rounds = invitation.FriendlyMatchConfig ? invitation.FriendlyMatchConfig->Rounds : 0};
}

void PwfInvitationItem::Awake() {
  _choseButton->OnButtonClicked.Subscribe(this, [this] { OnInvitationChose.Dispatch(); });
  _cancelButton->OnButtonClicked.Subscribe(this, [this] { OnInvitationCancel.Dispatch(); });
}

// Everything the previous invitation left in the row must be replaced here. Selection is cleared
// too, so a caller that wants the row marked has to call SetSelected after this, as the list does.
void PwfInvitationItem::UpdateView(const FriendlyMatchInvitationModel& model, std::optional<Duration> end) {
  _matchToken = model.MatchToken;
  SetSelected(false);
  _titleText->SetTextWithValueByKey(
      localization::LocalizationKeys::Page_PlayWithFriends_JoinRoomTab::InivitationMessage,
      ui::CustomText::Isolated(model.SenderUsername));
  _conditionText->SetTextWithValueByKey(
      localization::LocalizationKeys::Page_PlayWithFriends_JoinRoomTab::InivitationDetail, model.Rounds);
  const QString message = GameLocalization::Translate(
      localization::LocalizationKeys::Page_PlayWithFriends_JoinRoomTab::InivitationExpiryTime);
  // Both timers get an empty callback: at zero the row does nothing itself, and the list removes
  // the entry.
  if (end) return _timerHandler->StartTimerUntil(message, *end, {});
  _timerHandler->StartTimer(message, model.ExpireAtUtc, {});
}

}  // namespace zelmora::social
