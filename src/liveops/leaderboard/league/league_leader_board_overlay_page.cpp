/*
 * Fetches the board of the player's league, trims it to that league and prepares the rows that
 * lead down to a player outside the top list. The base class stores the board and shows the top
 * rows before it calls OnInitializeLeaderboard. A tap on the pinned row then either scrolls within
 * the list or first appends the prepared rows. The scroll handler's HasFastTravelledToPlayer flag
 * marks that second state.
 */
#include "liveops/leaderboard/league/league_leader_board_overlay_page.h"

#include <stdexcept>

#include "liveops/leaderboard/league/rows_below_top.h"
#include "liveops/leaderboard/rows/league_badge.h"

namespace zelmora::liveops {

void LeagueLeaderBoardOverlayPage::Awake() {
  LeaderboardOverlayPage_Base::Awake();
  ShowRankTitle(false);
  FastTravellEvent.Subscribe(this, &LeagueLeaderBoardOverlayPage::OnFastTravellByButtons);
  _list->FastScroll().OnFastButtonPressed.Subscribe(this, &LeagueLeaderBoardOverlayPage::OnFastButtonPressed);
  _infoButton->OnButtonClicked.Subscribe(
      this, [this] { _pagesManager->ShowOverlayPage(ui::OverlayPageType::League, 0, {}, GetOverlayPageType()); });
}

Task<records::HokmLeaderboard> LeagueLeaderBoardOverlayPage::GetLeaderboard(CancellationToken cancel) {
  const auto leagueTop = _initData->User()->UserTrophyLevelInfo.LevelTopAmount;
  auto board =
      co_await WithCancellation(_api->GetLeaderboardAsync(records::LeaderboardType::default_, leagueTop), cancel);
  // Throwing here keeps the base class from replacing its stored board.
  if (!board) throw std::runtime_error("The answer holds no leaderboard.");

  // The server applies only the league's upper bound.
  if (const auto league = CurrentLeague(*_wallet)) {
    // For a league that starts at 1000 trophies, a user with 950 goes and one with 1000 stays.
    // RowsBelowTop numbers its fillers from the size of what is left.
    std::erase_if(board->TopUsers, [&](const auto& user) { return user.Trophy < league->from_amount; });
  }
  co_return std::move(*board);
}

void LeagueLeaderBoardOverlayPage::OnInitializeLeaderboard() {
  _rowsBelowTop = RowsBelowTop(Leaderboard(), LocalUserId());
  ShowRankTitle(false);
}

Task<> LeagueLeaderBoardOverlayPage::OnFastScrollToPlayerButton() {
  return _rowsBelowTop.empty() ? LeaderboardOverlayPage_Base::OnFastScrollToPlayerButton()
                               : ScrollToPlayerOutsideOfTop();
}

Task<> LeagueLeaderBoardOverlayPage::ScrollToPlayerOutsideOfTop() {
  auto& scroll = _list->FastScroll();
  // While the flag is set, another tap does nothing.
  if (scroll.HasFastTravelledToPlayer()) co_return;
  scroll.SetHasFastTravelledToPlayer(true);
  _list->ShowExtraRows(_rowsBelowTop);
  co_await scroll.FastScrollToPlayer(_list->LocalPlayerPosition());
  // The flag can be cleared while the scroll is awaited; the title and the snap would then come
  // after the player had left the row.
  if (!scroll.HasFastTravelledToPlayer()) co_return;

  ShowRankTitle(true);
  // A touch may have stopped the list short, where it cannot be dragged on.
  scroll.SnapToPos(_list->LocalPlayerPosition());
  scroll.ScrollToPlayerEvent.Dispatch();
}

// The bottom button is withheld while the title shows, so only the top one leads away from the own row.
void LeagueLeaderBoardOverlayPage::OnFastButtonPressed(LeaderboardFastScrollHandler::Direction direction) {
  if (direction == LeaderboardFastScrollHandler::Direction::Top) ShowRankTitle(false);
}

void LeagueLeaderBoardOverlayPage::OnFastTravellByButtons() {
  // A fast scroll to either end drops the appended rows, leaving the top list alone.
  _list->ShowExtraRows({});
}

void LeagueLeaderBoardOverlayPage::ShowRankTitle(bool shown) {
  _scrollRectMatch->Apply(shown);
  _playerRankTitleViewRectMatch->Apply(shown);
}

}  // namespace zelmora::liveops
