/*
 * Slides a panel in and out and closes it after a wait or at a touch elsewhere. One tween member
 * holds either the slide or the wait, so starting a slide also ends a running wait.
 */
#include "hokm/table/chat/burger_view.h"

#include "platform/tween/animate.h"

namespace zelmora::hokm {

void BurgerView::Awake() {
  _panel->setVisible(false);
  _openButton->OnButtonClicked.Subscribe(this, &BurgerView::TogglePanel);
  Pointer::Instance().WentDown.Subscribe(this, &BurgerView::ClosePanelOnClick);
}

void BurgerView::TogglePanel() {
  _isOpen ? HidePanel() : ShowPanel();
}

void BurgerView::ShowPanel() {
  // Only a hidden panel is put at the closed offset; one caught while closing turns back from
  // where it is.
  if (!_panel->isVisible()) Transform(_panel).SetOffset({0, ClosedOffset()});
  _panel->setVisible(true);
  _isOpen = true;
  SlideTo(0).OnComplete([this] { SetAutoCloseTimer(); });
}

void BurgerView::HidePanel() {
  _isOpen = false;
  SlideTo(ClosedOffset()).OnComplete([this] { _panel->setVisible(false); });
}

double BurgerView::ClosedOffset() const {
  const QQuickItem* screen = _panel->parentItem();
  // In a parent 1000 high, a panel 250 high at y 700 leaves a gap of 50, so the closed offset is
  // -300.
  const double gap = screen ? std::max(0.0, screen->height() - _panel->y() - _panel->height()) : 0;
  return -(_panel->height() + gap);
}

Tween BurgerView::SlideTo(double offsetY) {
  _tween.Kill();
  // The time follows the distance still to go: 300 units at a speed of 2400 take 0.125 s.
  const TweenTime duration(std::abs(offsetY - Transform(_panel).Offset().y()) / _speed);
  _tween = Animate(_panel).OffsetTo({0, offsetY}, duration);
  return _tween;
}

void BurgerView::SetAutoCloseTimer() {
  _tween = DelayedCall(this, TweenTime(_autoCloseTime), [this] { HidePanel(); });
}

void BurgerView::ClosePanelOnClick(const PointerEvent& touch) {
  // A press on the open button is left to TogglePanel, or the panel would close on the press and
  // open again on the click.
  if (_isOpen && !touch.IsOver(_panel) && !touch.IsOver(_openButton)) HidePanel();
}

}  // namespace zelmora::hokm
