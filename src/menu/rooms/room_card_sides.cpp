/*
 * Flips a card by squeezing one side to no width and then widening the other. The side flag
 * changes as a turn begins, so it names the side being headed for, and each turn first stops the
 * previous one and its scrolling.
 */
#include "menu/rooms/room_card_sides.h"

#include "platform/tween/animate.h"

namespace zelmora::menu {
namespace {

constexpr auto HalfTurnTime = 300ms;
constexpr auto InfoAutoScrollDelay = 5s;
constexpr double InfoAutoScrollUnitsPerSecond = 30;

}  // namespace

void RoomCardSides::ShowFrontOfTheTable() {
  if (std::exchange(_isShowingInfo, false)) Turn(_backView, _frontView);
}

void RoomCardSides::ShowBackOfTheTable() {
  if (!std::exchange(_isShowingInfo, true)) Turn(_frontView, _backView);
}

void RoomCardSides::OnManualScroll() {
  _infoWasManuallyScrolled = true;
  _autoScroll.Kill();
}

void RoomCardSides::Stop() {
  CancelPreviousInitOperation();
  _autoScroll.Kill();
  // A touch counts only until the next turn or reset.
  _infoWasManuallyScrolled = false;
  _infoScrollRect->setProperty("contentY", 0);
}

void RoomCardSides::ResetToFront() {
  Stop();
  _isShowingInfo = false;
  Transform(_frontView).SetScale(1);
  _frontView->setVisible(true);
  _backView->setVisible(false);
}

Task<> RoomCardSides::Turn(QQuickItem* from, QQuickItem* to) {
  Stop();
  const CancellationToken newerTurn = InitToken();
  from->setVisible(true);
  to->setVisible(false);
  co_await Animate(from).ScaleTo({0, 1}, HalfTurnTime).From(Scale2D(1)).SetEase(Ease::InBack).AsTask(newerTurn);
  from->setVisible(false);
  to->setVisible(true);
  co_await Animate(to).ScaleTo(1, HalfTurnTime).From(Scale2D(0, 1)).SetEase(Ease::OutBack).AsTask(newerTurn);
  // The side, the activity and the touch are tested again here, as each may have changed during
  // the animation.
  if (_isShowingInfo && IsActive() && !_infoWasManuallyScrolled) StartAutoScroll();
}

void RoomCardSides::StartAutoScroll() {
  const double overflow = _infoScrollRect->property("contentHeight").toDouble() - _infoScrollRect->height();
  // A description that fits needs no scrolling. One of 400 units in a view of 250 overflows by 150
  // and scrolls for 5 seconds, after the delay.
  if (overflow <= 0) return;
  _autoScroll = Animate(_infoScrollRect)
                    .PropertyTo("contentY", overflow, TweenTime(overflow / InfoAutoScrollUnitsPerSecond))
                    .SetEase(Ease::Linear)
                    .SetDelay(InfoAutoScrollDelay);
}

}  // namespace zelmora::menu
