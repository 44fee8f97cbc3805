#pragma once

#include "backend/api/client_api_service.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/store/init_data_store.h"
#include "ui/avatars/avatar_view.h"
#include "ui/blocker/touch_block.h"
#include "ui/cells/profile_vitrin_podium.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::table {

/// The base of the player cards: another player's avatar, level, league and trophies, and the button that makes them a
/// friend. A card's template holds a `PlayerCardFrame`.
class PlayerCardInfoDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every kind of card has a class of its own.")
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, addFriendButton)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, leagueInfoPodium)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, trophyInfoPodium)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, levelInfoPodium)
  ZELMORA_PROPERTY(bool, isMyFriend, IsMyFriend, false)

 public:
  /// A card calls `SetPlayer` before it awaits this.
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 protected:
  /// Whom the card shows.
  struct CardInfo {
    QString User_Id;
    /// The level's title.
    QString exp;
    std::optional<int> avatar_id;
    QString user_name;
    /// That player's friends.
    std::vector<QString> friends;
    std::optional<int> trophy;
    /// Holds the input while the friend request runs.
    ui::ITouchBlock* TouchBlock = nullptr;
  };

  void SetPlayer(CardInfo player) { _player = std::move(player); }
  [[nodiscard]] const CardInfo& CardInfoData() const { return _player; }
  [[nodiscard]] QString MyUserId() const;

  virtual void SetAvatar();
  virtual void SetAddFriendButtonAtInit();
  virtual void SetAddFriendButtonOnCall() { ShowFriendship(true); }
  virtual void SetPlayerStat();
  /// The server has accepted the request.
  virtual void AfterAddedToFriends() = 0;

  void ShowFriendship(bool isMyFriend);
  void ShowError(const QString& text);

 private:
  void Init(session::InitDataStore& initData, backend::ClientApiService& api, ui::IDialogManager& dialogs,
            session::LeaguesIconContainer& leagueIcons);
  void OnAddFriendButton();
  Task<> AddFriend(CancellationToken cancel);
  void ShowLeague(int trophies);

  Injection _injection{this, &PlayerCardInfoDialog::Init};
  const session::InitDataStore* _initData = nullptr;
  backend::ClientApiService* _api = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  const session::LeaguesIconContainer* _leaguesIconContainer = nullptr;
  CardInfo _player;
};

/// The title of the level that holds `xp`, or "1".
[[nodiscard]] QString LevelTitleOf(std::optional<int> xp);
/// The label of an add-friend button.
[[nodiscard]] QString FriendshipKey(bool isFriend);

}  // namespace zelmora::table
