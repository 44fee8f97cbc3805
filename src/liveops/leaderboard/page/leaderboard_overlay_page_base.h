#pragma once

#include <QQuickItem>

#include "core/util/data_fetch_cooldown.h"
#include "liveops/leaderboard/page/leaderboard_page.h"
#include "liveops/leaderboard/scroll/leaderboard_list.h"
#include "ui/pages/overlay_page.h"

namespace zelmora::liveops {

/// An overlay that shows one leaderboard. It fetches the board as it opens, unless it has done so in the last twenty
/// seconds; a fetch that fails or is cancelled leaves the rows as they were and tells the player nothing.
class LeaderboardOverlayPage_Base : public ui::OverlayPage, public ILeaderboardPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every leaderboard has a class of its own.")
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardList, list)

 public:
  void OpenTab(int tabNumber, ui::IPageData pageData) override;
  void Hide() override;

  [[nodiscard]] bool IsScrolling() const override { return _list->FastScroll().IsMoving(); }

 protected:
  void Awake() override;

  /// Throws when the board cannot be had.
  virtual Task<records::HokmLeaderboard> GetLeaderboard(CancellationToken cancel) = 0;
  /// The rows of a new board have been made.
  virtual void OnInitializeLeaderboard() = 0;
  /// The pinned row was tapped.
  virtual Task<> OnFastScrollToPlayerButton();

  [[nodiscard]] const records::HokmLeaderboard& Leaderboard() const { return _leaderboard; }
  [[nodiscard]] QString LocalUserId() const { return _initData->User()->user_id; }
  [[nodiscard]] const records::LeaderBoardUser* FindLocalUser(const std::vector<records::LeaderBoardUser>& users) const;

 private:
  Task<> InitializeLeaderboard();
  Task<> FetchAndShow(CancellationToken cancel);

  records::HokmLeaderboard _leaderboard;
  core::DataFetchCooldown _refreshLimit{20s};
};

}  // namespace zelmora::liveops
