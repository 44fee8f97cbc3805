#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/league/leaderboard_page_info_handler.h"
#include "liveops/leaderboard/page/leaderboard_overlay_page_base.h"
#include "ui/layout/rect_match.h"

namespace zelmora::liveops {

/// The best players of the player's league. For a player who ranks below them, the jump to the own row lengthens the
/// list so that it seems to run on down to that row.
class LeagueLeaderBoardOverlayPage : public LeaderboardOverlayPage_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardPageInfoHandler, pageInfoHandler)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, infoButton)
  /// Sample A makes room for the title over the player's own rank; sample B is the usual layout.
  ZELMORA_REFERENCE(zelmora::ui::RectMatch, scrollRectMatch)
  ZELMORA_REFERENCE(zelmora::ui::RectMatch, playerRankTitleViewRectMatch)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override {
    return ui::OverlayPageType::LeagueLeaderBoard;
  }
  [[nodiscard]] const records::LeaderBoardUser* LocalUserInLeaderboard() const override {
    return FindLocalUser(Leaderboard().LocalNeighborsUsers);
  }

 protected:
  void Awake() override;
  void OnEnable() override { _pageInfoHandler->SetInfo(); }

  Task<records::HokmLeaderboard> GetLeaderboard(CancellationToken cancel) override;
  void OnInitializeLeaderboard() override;
  Task<> OnFastScrollToPlayerButton() override;

 private:
  void Init(backend::ClientApiService& api) { _api = &api; }
  Task<> ScrollToPlayerOutsideOfTop();
  void OnFastButtonPressed(LeaderboardFastScrollHandler::Direction direction);
  void OnFastTravellByButtons();
  void ShowRankTitle(bool shown);

  Injection _injection{this, &LeagueLeaderBoardOverlayPage::Init};
  backend::ClientApiService* _api = nullptr;
  std::vector<LeaderboardViewData> _rowsBelowTop;
};

}  // namespace zelmora::liveops
