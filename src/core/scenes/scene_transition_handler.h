#pragma once

#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::core {

/// The cover that hides a change of scene. Its template animates `covering` within `animationTimer` milliseconds.
class SceneTransitionHandler : public CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, covering, Covering)
  ZELMORA_PROPERTY(int, animationTimer, AnimationTimer, 450)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  /// Each ends when its animation has, and at once when the cover already is as asked.
  Task<> ShowTransition() { return Cover(true); }
  Task<> HideTransition() { return Cover(false); }
  /// From the moment it starts to close until it has opened all the way.
  [[nodiscard]] bool IsInView() const { return _inView; }

 private:
  Task<> Cover(bool covering);

  bool _inView = false;
};

}  // namespace zelmora::core
