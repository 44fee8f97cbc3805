#pragma once

#include "table/card/player_card_info_dialog.h"

namespace zelmora::table {

struct PlayerCardInfoData_InGame {
  QString User_Id;
  /// The amount of experience.
  std::optional<int> exp;
  std::optional<int> avatar_id;
  QString name;
  std::vector<QString> friends;
  std::optional<int> trophy;
  /// The table's card has nothing more to show either way.
  bool ShowAdditionalInfo = false;
  ui::ITouchBlock* TouchBlock = nullptr;
};

/// Opens the card of another player at the table. `user` is what the game knows of them: their `exp`, `avatar_id`,
/// `name` and `friends`.
template <class User>
void ShowPlayerCardInGame(ui::IDialogManager& dialogs, ui::ITouchBlock* touchBlock, const QString& userId,
                          const User& user, std::optional<int> trophy) {
  dialogs.ShowDialog({.Type = ui::DialogType::PlayerCardInfo_InGame,
                      .BeforeShowData = PlayerCardInfoData_InGame{.User_Id = userId,
                                                                  .exp = user.exp,
                                                                  .avatar_id = user.avatar_id,
                                                                  .name = user.name,
                                                                  .friends = user.friends,
                                                                  .trophy = trophy,
                                                                  .TouchBlock = touchBlock}});
}

/// The card of another player at the table.
class PlayerCardInfoDialog_InGame : public PlayerCardInfoDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::PlayerCardInfo_InGame; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 protected:
  void AfterAddedToFriends() override;
};

}  // namespace zelmora::table
