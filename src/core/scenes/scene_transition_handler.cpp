/*
 * Closes or opens the cover and waits out its animation.
 */
#include "core/scenes/scene_transition_handler.h"

namespace zelmora::core {

Task<> SceneTransitionHandler::Cover(bool covering) {
  if (Covering() == covering) co_return;
  SetCovering(covering);
  if (covering) _inView = true;
  co_await Delay(std::chrono::milliseconds(AnimationTimer()), Token());
  // A cover told to close again during the wait stays in view.
  if (!Covering()) _inView = false;
}

}  // namespace zelmora::core
