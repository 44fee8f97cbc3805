/*
 * Fills a recycled list with leaderboard rows and decides when the pinned copy of the player's own
 * row shows. `ShowRows` builds a new list, and `ShowExtraRows` swaps only the tail behind it. Both
 * pass their rows through `Enlist`, which records the index of the own row. That index feeds
 * `UpdatePinnedRow`, which runs again on every scroll event, row change and resize. `Attach` must
 * come before `ShowRows`, which reads the page.
 */
#include "liveops/leaderboard/scroll/leaderboard_list.h"

#include "platform/scene/templates.h"

namespace zelmora::liveops {

void LeaderboardList::Attach(ILeaderboardPage& page) {
  _page = &page;
  _profileButton->Attach(page);
  _fastScrollHandler->Attach(page);
  _fastScrollHandler->ScrollingEvent.Subscribe(this, &LeaderboardList::UpdatePinnedRow);
}

void LeaderboardList::ShowRows(std::vector<LeaderboardViewData> rows) {
  _fastScrollHandler->SetHasFastTravelledToPlayer(false);
  _fastScrollHandler->StopFastScroll();
  _profileButton->Dismiss();
  _extraRows.clear();
  _localPlayerIndex.reset();
  SetEmpty(rows.empty());

  const auto* user = _page->LocalUserInLeaderboard();
  _hasLocalPlayer = user != nullptr;
  if (user) _localPlayerView->Show({.User = *user, .Rank = user->Rank, .IsLocalPlayer = true});

  // The handler has to exist before `Enlist` runs, because `Enlist` asks it how many cells there
  // are.
  _listScrollHandler = std::make_unique<ui::ListScrollHandler>(*_scroller, static_cast<IListScrollViewFactory&>(*this));
  _listScrollHandler->AddData(Enlist(std::move(rows)));
  UpdatePinnedRow();
}

void LeaderboardList::ShowExtraRows(std::vector<LeaderboardViewData> rows) {
  if (!_listScrollHandler || (rows.empty() && _extraRows.empty())) return;
  // The offset is taken before the rows change, since the content height changes with them and
  // could shift the list.
  const double offset = _fastScrollHandler->Offset();
  _listScrollHandler->RemoveData(_extraRows);
  // The own row is forgotten only if it was among the removed rows: with 50 cells left, index 57
  // is reset and index 12 stays. An empty optional compares less than any number, so it passes
  // through untouched.
  if (_localPlayerIndex >= _listScrollHandler->GetNumberOfCells()) _localPlayerIndex.reset();
  _extraRows = Enlist(std::move(rows));
  _listScrollHandler->AddData(_extraRows);
  SetEmpty(_listScrollHandler->GetNumberOfCells() == 0);
  _fastScrollHandler->SetOffset(offset);
  UpdatePinnedRow();
}

std::vector<ui::ListScrollData> LeaderboardList::Enlist(std::vector<LeaderboardViewData> rows) {
  std::vector<ui::ListScrollData> entries;
  entries.reserve(rows.size());
  for (int index = _listScrollHandler->GetNumberOfCells(); auto& row : rows) {
    // The first own row wins, so one among the main rows keeps its index when the extra rows
    // repeat it.
    if (row.IsLocalPlayer && !_localPlayerIndex) _localPlayerIndex = index;
    entries.push_back({.Data = std::make_shared<LeaderboardListEntry>(std::move(row)), .View = _localPlayerView});
    ++index;
  }
  return entries;
}

ui::ListScrollView* LeaderboardList::Create(QQuickItem* parent) {
  auto* row = Instantiate<LeaderboardViewModel>(u"LeaderboardRow"_s, parent);
  row->OtherPlayerTapped.Subscribe(this, [this](QQuickItem* place, const QString& userId) {
    // A tap while the page is scrolling does not bring up the profile button.
    if (!_page->IsScrolling()) _profileButton->Offer(place, userId);
  });
  return row;
}

double LeaderboardList::LocalPlayerPosition() const {
  return _fastScrollHandler->PositionOfRow(_localPlayerIndex.value_or(0), _localPlayerView->GetSize(),
                                           _scroller->Spacing());
}

// The pinned row lies over the list's last stretch, and gives way once the own row has risen to meet it.
void LeaderboardList::UpdatePinnedRow() {
  if (!_localPlayerIndex) return SetPinsLocalPlayer(_hasLocalPlayer);
  const double pitch = _localPlayerView->GetSize() + _scroller->Spacing();
  // With rows of 100, spacing 10, index 9 and offset 300, the own row's bottom is at 990 + 100 -
  // 300 = 790. In a list 700 high the copy is pinned; at offset 390 the bottom reaches 700 and the
  // copy gives way.
  const double ownRowBottom = pitch * *_localPlayerIndex + _localPlayerView->GetSize() - _fastScrollHandler->Offset();
  SetPinsLocalPlayer(_hasLocalPlayer && ownRowBottom > height());
}

void LeaderboardList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  CommonUIBehaviour::geometryChange(newGeometry, oldGeometry);
  // A resize can arrive before `Attach` has set the page.
  if (!_page) return;
  // A list that cannot be dragged must not lose sight of the row that it rests at.
  if (_fastScrollHandler->HasFastTravelledToPlayer() && !_fastScrollHandler->IsFastTravelling()) {
    _fastScrollHandler->SnapToPos(LocalPlayerPosition());
  }
  UpdatePinnedRow();
}

}  // namespace zelmora::liveops
