#pragma once

#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// A panel that slides up by its own height when its button is tapped, and goes again after a while or at a touch
/// elsewhere. The template gives the panel its open place.
class BurgerView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, panel)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, openButton)
  /// In seconds.
  ZELMORA_PROPERTY(qreal, autoCloseTime, AutoCloseTime, 6)
  /// In units a second.
  ZELMORA_PROPERTY(qreal, speed, Speed, 2400)

 public:
  virtual void TogglePanel();
  virtual void ShowPanel();
  virtual void HidePanel();
  /// Shown or on its way in.
  [[nodiscard]] bool IsOpen() const { return _isOpen; }

 protected:
  void Awake() override;

 private:
  Tween SlideTo(double offsetY);
  /// Far enough down that the whole panel is below the screen's edge, with the gap it keeps above that edge.
  [[nodiscard]] double ClosedOffset() const;
  void SetAutoCloseTimer();
  void ClosePanelOnClick(const PointerEvent& touch);

  bool _isOpen = false;
  /// The slide, or the wait before the panel closes by itself.
  Tween _tween;
};

/// Lays a menu out again after one of its entries has come or gone.
class BurgerViewReAdjuster : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, adjustOnStart, AdjustOnStart, false)

 public:
  void ReAdjust() { RebuildAllRects(); }

 protected:
  void Start() override {
    if (_adjustOnStart) ReAdjust();
  }
};

}  // namespace zelmora::hokm
