/*
 * Fills the shared player card from a profile that was fetched before the dialog opened.
 * OnBeforeShow sets the player's fields and the game counts first, and then hands the same data to
 * the base class.
 */
#include "liveops/leaderboard/card/player_card_info_dialog_leader_board.h"

#include "localization/numbers/number_texts.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::liveops {

Task<> PlayerCardInfoDialog_LeaderBoard::OnBeforeShow(ui::IBeforeShowData data) {
  // The cast throws std::bad_any_cast if the dialog was opened with another type of data.
  const auto card = std::any_cast<PlayerCardInfoData_InLeaderboard>(data);
  const auto& profile = card.OtherUsersWithIsFriend;
  SetPlayer({.User_Id = card.User_Id,
             .exp = table::LevelTitleOf(profile.exp),
             .avatar_id = profile.avatar_id,
             .user_name = ui::ShownName(profile.name, card.User_Id),
             .trophy = profile.trophy,
             .TouchBlock = card.TouchBlock});
  SetAdditionalInfo(card);
  co_await PlayerCardInfoDialog::OnBeforeShow(std::move(data));
}

void PlayerCardInfoDialog_LeaderBoard::SetAddFriendButtonAtInit() {
  ShowFriendship(RequireData<PlayerCardInfoData_InLeaderboard>().OtherUsersWithIsFriend.is_friend);
}

void PlayerCardInfoDialog_LeaderBoard::SetAdditionalInfo(const PlayerCardInfoData_InLeaderboard& card) {
  const auto& profile = card.OtherUsersWithIsFriend;
  _additionalInfo->setVisible(card.ShowAdditionalInfo);
  // Added in 64 bits, so that two large counts do not overflow a narrower type; 30 wins and 12
  // losses give 42.
  _allGamesText->SetText(localization::GroupedNumber(std::int64_t{profile.wins} + profile.loses));
  _winGamesText->SetText(localization::GroupedNumber(profile.wins));
  _loseGamesText->SetText(localization::GroupedNumber(profile.loses));
}

}  // namespace zelmora::liveops
