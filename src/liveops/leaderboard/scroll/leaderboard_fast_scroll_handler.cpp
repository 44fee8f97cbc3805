/*
 * Converts between a list's pixel offset and a position from 1 at the top to 0 at the bottom, and
 * runs the tween that carries the list between positions. Button presses and jumps to the player's
 * row both end in `TravelTo`, whose tween writes `contentY` through `SnapToPos`. The
 * `contentYChanged` signal then comes back as `ScrollingEvent`, just as it does for a drag.
 * `Attach` has to run first, because it stores the page that the button and drag handlers dispatch
 * to.
 */
#include "liveops/leaderboard/scroll/leaderboard_fast_scroll_handler.h"

#include <algorithm>
#include <cmath>

namespace zelmora::liveops {

double GetScrollNormalizedPos(int index, double viewHeight, double spacing, double contentHeight,
                              double viewportHeight) {
  // Content that fits cannot scroll and counts as being at the top. Returning here also keeps the
  // divisor below above zero.
  if (contentHeight <= viewportHeight) return 1;
  // With rows of 100, spacing 10, a viewport of 400 and content of 1200, row 5 starts at 550. Less
  // the 150 that centres it, the offset is 400 of a possible 800, so the position is 0.5.
  const double offset = (viewHeight + spacing) * index - (viewportHeight - viewHeight) / 2;
  return std::clamp(1 - offset / (contentHeight - viewportHeight), 0.0, 1.0);
}

void LeaderboardFastScrollHandler::Attach(ILeaderboardPage& page) {
  _leaderboard = &page;
  connect(_scrollRect, SIGNAL(contentYChanged()), this, SLOT(OnMoved()));
  connect(_scrollRect, SIGNAL(movementStarted()), this, SLOT(OnBeginDrag()));
  _scrollEventTrigger->WentDown.Subscribe(this, [this](const PointerEvent&) { StopFastScroll(); });
}

void LeaderboardFastScrollHandler::OnBeginDrag() {
  StopFastScroll();
  _leaderboard->ScrolledEvent.Dispatch();
}

bool LeaderboardFastScrollHandler::IsMoving() const {
  // The tween sets `contentY` directly, which does not turn on the Flickable's own `moving`, so
  // both have to be asked.
  return IsFastTravelling() || _scrollRect->property("moving").toBool();
}

void LeaderboardFastScrollHandler::SetHasFastTravelledToPlayer(bool travelled) {
  _hasFastTravelledToPlayer = travelled;
  _scrollRect->setProperty("interactive", !travelled);
}

void LeaderboardFastScrollHandler::OnButtonClicked(Direction direction) {
  SetHasFastTravelledToPlayer(false);
  OnFastButtonPressed.Dispatch(direction);
  _leaderboard->FastTravellEvent.Dispatch();
  TravelTo(direction == Direction::Top ? 1 : 0);
}

Task<> LeaderboardFastScrollHandler::FastScrollToPlayer(double position) {
  _leaderboard->FastScrollToLocalPlayerEvent.Dispatch();
  return TravelTo(position);
}

Tween LeaderboardFastScrollHandler::TravelTo(double position) {
  StopFastScroll();
  // Leftover flick momentum would otherwise go on changing `contentY` against the tween.
  QMetaObject::invokeMethod(_scrollRect, "cancelFlick");
  const double from = Position();
  // The duration grows with the distance: from 1 to 0.25 at speed 1 takes 0.75 of a second, and at
  // speed 2 half that.
  _travel = TweenNumber(this, from, position, TweenTime(std::abs(position - from) / Speed()),
                        std::bind_front(&LeaderboardFastScrollHandler::SnapToPos, this))
                .SetEase(Ease::InOutCubic);
  return _travel;
}

void LeaderboardFastScrollHandler::StopFastScroll() {
  if (!IsFastTravelling()) return;
  // `_travel` is emptied before the kill, so anything that runs during it already sees
  // `IsFastTravelling()` as false.
  std::exchange(_travel, {}).Kill();
  // The list has not moved here, but `IsMoving()` may have changed, so listeners are told.
  ScrollingEvent.Dispatch();
}

double LeaderboardFastScrollHandler::Position() const {
  return Reach() > 0 ? std::clamp(1 - Offset() / Reach(), 0.0, 1.0) : 1;
}

void LeaderboardFastScrollHandler::SnapToPos(double position) {
  SetOffset((1 - position) * Reach());
}

double LeaderboardFastScrollHandler::Offset() const {
  return _scrollRect->property("contentY").toReal();
}

void LeaderboardFastScrollHandler::SetOffset(double offset) {
  _scrollRect->setProperty("contentY", std::clamp(offset, 0.0, Reach()));
}

double LeaderboardFastScrollHandler::PositionOfRow(int index, double viewHeight, double spacing) const {
  return GetScrollNormalizedPos(index, viewHeight, spacing, ContentHeight(), _scrollRect->height());
}

double LeaderboardFastScrollHandler::ContentHeight() const {
  return _scrollRect->property("contentHeight").toReal();
}

double LeaderboardFastScrollHandler::Reach() const {
  return std::max(0.0, ContentHeight() - _scrollRect->height());
}

}  // namespace zelmora::liveops
