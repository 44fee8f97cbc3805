/*
 * Runs the fetch that fills a leaderboard page. OpenTab starts it, GetLeaderboard of the derived
 * class supplies the board, and FetchAndShow stores it, shows the top rows and calls
 * OnInitializeLeaderboard.
 */
#include "liveops/leaderboard/page/leaderboard_overlay_page_base.h"

#include "core/log/logger.h"
#include "core/util/extensions.h"

namespace zelmora::liveops {

void LeaderboardOverlayPage_Base::Awake() {
  _list->Attach(*this);
  // The member is virtual, so a derived page's override answers the tap.
  _list->OnFastScrollToPlayerButton().Subscribe(this, &LeaderboardOverlayPage_Base::OnFastScrollToPlayerButton);
}

void LeaderboardOverlayPage_Base::OpenTab(int tabNumber, ui::IPageData pageData) {
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  InitializeLeaderboard();
}

void LeaderboardOverlayPage_Base::Hide() {
  OverlayPage::Hide();
  LeaderboardHideEvent.Dispatch();
}

Task<> LeaderboardOverlayPage_Base::InitializeLeaderboard() {
  if (_refreshLimit.IsCoolingDown()) co_return;
  try {
    const bool done = co_await _touchBlock->RunAsync(std::bind_front(&LeaderboardOverlayPage_Base::FetchAndShow, this));
    // Only a run that reports success starts the cooldown, so after a failure the next opening
    // fetches again.
    if (done) _refreshLimit.MarkUsed();
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
}

Task<> LeaderboardOverlayPage_Base::FetchAndShow(CancellationToken cancel) {
  // The board is stored first because OnInitializeLeaderboard reads it through Leaderboard(). If
  // the fetch throws, the old board stays.
  _leaderboard = co_await GetLeaderboard(cancel);
  _list->ShowRows(RowsOf(_leaderboard.TopUsers, LocalUserId()));
  OnInitializeLeaderboard();
}

Task<> LeaderboardOverlayPage_Base::OnFastScrollToPlayerButton() {
  return _list->FastScroll().FastScrollToPlayer(_list->LocalPlayerPosition());
}

const records::LeaderBoardUser* LeaderboardOverlayPage_Base::FindLocalUser(
    const std::vector<records::LeaderBoardUser>& users) const {
  return core::Extensions::FindBy(users, LocalUserId(), &records::LeaderBoardUser::UserId);
}

}  // namespace zelmora::liveops
