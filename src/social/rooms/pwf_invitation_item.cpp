#include "social/rooms/pwf_invitation_item.h"

#include "localization/game_localization.h"

namespace zelmora::social {

using localization::GameLocalization;

FriendlyMatchInvitationModel FriendlyMatchInvitationModel::CreateModel(
    const records::FriendlyMatchInvitationVM& invitation) {
  const auto senderName = [&sender = invitation.Sender] {
    if (!sender) return GameLocalization::Translate(u"Page/PlayWithFriends/JoinRoomTab/UnknownSender"_s);
    return sender->Name.isEmpty() ? sender->UserId : sender->Name;
  };
  return {.MatchToken = invitation.MatchToken,
          .ExpireAtUtc = invitation.ExpiersAtUTC,
          .SenderUsername = senderName(),
          .Rounds = invitation.FriendlyMatchConfig ? invitation.FriendlyMatchConfig->Rounds : 0};
}

void PwfInvitationItem::Awake() {
  _choseButton->OnButtonClicked.Subscribe(this, [this] { OnInvitationChose.Dispatch(); });
  _cancelButton->OnButtonClicked.Subscribe(this, [this] { OnInvitationCancel.Dispatch(); });
}

void PwfInvitationItem::UpdateView(const FriendlyMatchInvitationModel& model, std::optional<Duration> end) {
  _matchToken = model.MatchToken;
  SetSelected(false);
  _titleText->SetTextWithValueByKey(u"Page/PlayWithFriends/JoinRoomTab/InivitationMessage"_s, model.SenderUsername);
  _conditionText->SetTextWithValueByKey(u"Page/PlayWithFriends/JoinRoomTab/InivitationDetail"_s, model.Rounds);
  const QString message = GameLocalization::Translate(u"Page/PlayWithFriends/JoinRoomTab/InivitationExpiryTime"_s);
  if (end) return _timerHandler->StartTimerUntil(message, *end, {});
  _timerHandler->StartTimer(message, model.ExpireAtUtc, {});
}

}  // namespace zelmora::social
