#pragma once

#include <QQuickItem>

#include "records/user.h"
#include "table/card/player_card_info_dialog.h"

namespace zelmora::liveops {

struct PlayerCardInfoData_InLeaderboard {
  /// Also holds the player's e-mail address and coins, which are never shown or logged.
  records::GetOtherUsersWithIsFriendStatus OtherUsersWithIsFriend;
  QString User_Id;
  /// Shows the games played, won and lost.
  bool ShowAdditionalInfo = false;
  ui::ITouchBlock* TouchBlock = nullptr;
};

/// The card of a player on a leaderboard or in a race.
class PlayerCardInfoDialog_LeaderBoard : public table::PlayerCardInfoDialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, additionalInfo)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, allGamesText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, winGamesText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, loseGamesText)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::PlayerCardInfo_LeaderBoard; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 protected:
  void SetAddFriendButtonAtInit() override;
  void AfterAddedToFriends() override {}

 private:
  void SetAdditionalInfo(const PlayerCardInfoData_InLeaderboard& card);
};

}  // namespace zelmora::liveops
