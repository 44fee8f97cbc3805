/*
 * Fills a race row from one member's record, passing the score to the car and the rank to the
 * badge. Receive supplies the services that a tap needs, while Init keeps the record and the touch
 * block. A tap uses both to fetch the member's profile and open a card.
 */
#include "liveops/events/track/live_ops_user_item.h"

#include "core/log/logger.h"
#include "liveops/leaderboard/card/player_card_info_dialog_leader_board.h"
#include "session/levels/level_config_handlers.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::liveops {

void LiveOpsUserItem::Receive(ui::IDialogManager& dialogManager, backend::ClientApiService& api) {
  _dialogManager = &dialogManager;
  _api = &api;
  _tapArea->Tapped.Subscribe(this, [this](const PointerEvent&) { OpenPlayerCard(); });
}

void LiveOpsUserItem::Init(const records::LOUserData& user, int goal, const QString& suitPicture, bool isLocal,
                           int liveOpsType, ui::ITouchBlock& touchBlock) {
  _user = user;
  _touchBlock = &touchBlock;
  SetMine(isLocal);
  // A member without a trophy count is placed in the league of 0 trophies.
  _avatarView->Init(user.AvatarID, ui::ShownName(user.Username, user.UserId), {},
                    session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(user.Trophy.value_or(0)));
  _car->Init(user.Score, goal, suitPicture, isLocal, liveOpsType);
  _rank->Initialize(user.Rank);
}

Task<> LiveOpsUserItem::MoveCar() {
  // The caller gets the car's own task, so awaiting it covers the drive.
  if (_mine) return _car->SetPositionWithAnimation();
  _car->SetPositionWithoutAnimation();
  return {};
}

Task<> LiveOpsUserItem::OpenPlayerCard() {
  // The exchange stands last, so a tap refused by the first two tests leaves the flag unset. While
  // a fetch runs, further taps end here.
  if (_mine || _user.UserId.isEmpty() || std::exchange(_isLoading, true)) co_return;
  std::optional<records::GetOtherUsersWithIsFriendStatus> profile;
  try {
    profile = co_await _touchBlock->RunAsync([this](const CancellationToken& cancel) {
      return WithCancellation(_api->GetOtherUserInfo(_user.UserId), cancel);
    });
  } catch (const std::exception&) {
    // The failure's own text may quote the answer, which holds an e-mail address.
    core::Logger::LogError(u"A racer's profile could not be fetched."_s);
  }
  // Reached after a caught failure too, or the row would refuse later taps.
  _isLoading = false;
  if (!profile || IsDestroyed()) co_return;
  _dialogManager->ShowDialog({.Type = ui::DialogType::PlayerCardInfo_LeaderBoard,
                              .DialogShow = ui::DialogShow::STACK,
                              .BeforeShowData = PlayerCardInfoData_InLeaderboard{.OtherUsersWithIsFriend = *profile,
                                                                                 .User_Id = _user.UserId,
                                                                                 .ShowAdditionalInfo = true,
                                                                                 .TouchBlock = _touchBlock}});
}

}  // namespace zelmora::liveops
