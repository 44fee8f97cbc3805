#include "core/scenes/scene_transition_handler.h"

namespace zelmora::core {

Task<> SceneTransitionHandler::Cover(bool covering) {
  if (Covering() == covering) co_return;
  SetCovering(covering);
  co_await Delay(std::chrono::milliseconds(AnimationTimer()), Token());
}

}  // namespace zelmora::core
