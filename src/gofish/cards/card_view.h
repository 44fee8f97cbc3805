#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/input/pointer_area.h"
#include "platform/tween/animate.h"

namespace zelmora::gofish {

/// Where a card lies and how it is turned.
struct Pose {
  /// That of an item in the world.
  [[nodiscard]] static Pose Of(QQuickItem* item) {
    return {Transform(item).WorldPosition(), Transform(item).WorldRotation()};
  }

  QPointF Position;
  double Rotation = 0;
};

enum class Space { World, Local };

/// What the cards of the pile and of the hands share: one move at a time, and a dimmed look while they take no input.
class CardView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, raycastReciever)
  ZELMORA_PROPERTY(bool, dim, Dim)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  /// Stops the running move where it is.
  Tween MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay = {});
  void StopMoving() { _moveSequence.Kill(); }

  [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
  virtual void SetInteractable(bool interactable);

 private:
  Tween _moveSequence;
  bool _isInteractable = false;
};

}  // namespace zelmora::gofish
