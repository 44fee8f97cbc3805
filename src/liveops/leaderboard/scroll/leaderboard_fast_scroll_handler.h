#pragma once

#include <QQuickItem>

#include "core/behaviour/common_behaviour.h"
#include "liveops/leaderboard/page/leaderboard_page.h"
#include "platform/input/pointer_area.h"
#include "platform/tween/tween.h"

namespace zelmora::liveops {

/// The scroll position, 1 at the top and 0 at the bottom, that puts the row at `index` in the middle of the viewport.
[[nodiscard]] double GetScrollNormalizedPos(int index, double viewHeight, double spacing, double contentHeight,
                                            double viewportHeight);

/// Watches a leaderboard's list move, and scrolls it to either end or to a row. A position is 1 at the top and 0 at the
/// bottom.
class LeaderboardFastScrollHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// The `Flickable`.
  ZELMORA_REFERENCE(QQuickItem, scrollRect)
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, scrollEventTrigger)
  /// Whole lists a second.
  ZELMORA_PROPERTY(qreal, speed, Speed, 1)

 public:
  enum class Direction { Top, Bottom };
  Q_ENUM(Direction)

  /// The list has moved, whatever moved it.
  Event<> ScrollingEvent;
  /// The list has come to rest at the player's row below the top list.
  Event<> ScrollToPlayerEvent;
  Event<Direction> OnFastButtonPressed;

  void Attach(ILeaderboardPage& page);

  [[nodiscard]] bool IsFastTravelling() const { return _travel.IsActive(); }
  [[nodiscard]] bool IsMoving() const;
  /// While the list is at the player's row below the top list, it cannot be dragged.
  [[nodiscard]] bool HasFastTravelledToPlayer() const { return _hasFastTravelledToPlayer; }
  void SetHasFastTravelledToPlayer(bool travelled);

  void OnButtonClicked(Direction direction);
  /// Also ends when the scroll is stopped on its way.
  Task<> FastScrollToPlayer(double position);
  void StopFastScroll();

  [[nodiscard]] double Position() const;
  void SnapToPos(double position);
  /// How far the list is scrolled, in canvas units.
  [[nodiscard]] double Offset() const;
  void SetOffset(double offset);
  [[nodiscard]] double PositionOfRow(int index, double viewHeight, double spacing) const;

 private Q_SLOTS:
  void OnMoved() { ScrollingEvent.Dispatch(); }
  void OnBeginDrag();

 private:
  Tween TravelTo(double position);
  [[nodiscard]] double ContentHeight() const;
  /// How far the list can scroll.
  [[nodiscard]] double Reach() const;

  ILeaderboardPage* _leaderboard = nullptr;
  Tween _travel;
  bool _hasFastTravelledToPlayer = false;
};

}  // namespace zelmora::liveops
