/*
 * Translates the table's data into the record of the base card, and notes an accepted friendship
 * in that data.
 */
#include "table/card/player_card_info_dialog_in_game.h"

namespace zelmora::table {

Task<> PlayerCardInfoDialog_InGame::OnBeforeShow(ui::IBeforeShowData data) {
  // A copy, so `data` is still whole when it moves on to the base.
  const auto seat = std::any_cast<PlayerCardInfoData_InGame>(data);
  SetPlayer({.User_Id = seat.User_Id,
             .exp = LevelTitleOf(seat.exp),
             .avatar_id = seat.avatar_id,
             .user_name = seat.name,
             .friends = seat.friends,
             .trophy = seat.trophy,
             .TouchBlock = seat.TouchBlock});
  co_await PlayerCardInfoDialog::OnBeforeShow(std::move(data));
}

void PlayerCardInfoDialog_InGame::AfterAddedToFriends() {
  // `friends` belongs to the player shown, so the id added is this user's own.
  RequireData<PlayerCardInfoData_InGame>().friends.push_back(MyUserId());
}

}  // namespace zelmora::table
