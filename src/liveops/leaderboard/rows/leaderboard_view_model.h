#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/rows/leaderboard_view_data.h"
#include "session/wallet/wallet.h"
#include "ui/avatars/avatar_view.h"
#include "ui/lists/list_scroll_view.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

/// A row's data in the form that the recycling list carries.
struct LeaderboardListEntry final : ui::IListScrollData {
  explicit LeaderboardListEntry(LeaderboardViewData row) : Row(std::move(row)) {}

  LeaderboardViewData Row;
};

/// Shows one player of a leaderboard: in the list, pinned beneath it, or on a podium. The list's template is
/// `LeaderboardRow`.
class LeaderboardViewModel : public ui::ListScrollView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rankText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, trophyText)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, leagueImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, tapArea)
  ZELMORA_REFERENCE(QQuickItem, showProfilePlace)
  /// 1 to 3 for the best ranks, which have a look of their own, and 0 for all others.
  ZELMORA_PROPERTY(int, medal, Medal, 0)
  ZELMORA_PROPERTY(bool, isLocalPlayer, IsLocalPlayer, false)

 public:
  static constexpr int MedalCount = 3;

  /// A tap on another player's row, with the place for the profile button and that player's id.
  Event<QQuickItem*, QString> OtherPlayerTapped;

  void SetData(std::shared_ptr<ui::IListScrollData> data) override;
  void Show(const LeaderboardViewData& row);

 private:
  void Init(session::Wallet& wallet, session::LeaguesIconContainer& leagueIcons);
  void ShowUser(const records::LeaderBoardUser& user);
  void OnPointerClicked();

  Injection _injection{this, &LeaderboardViewModel::Init};
  const session::Wallet* _wallet = nullptr;
  const session::LeaguesIconContainer* _leagueIcons = nullptr;
  QString _userId;
};

}  // namespace zelmora::liveops
