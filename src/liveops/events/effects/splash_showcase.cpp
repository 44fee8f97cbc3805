/*
 * Sends ten icons to the target and plays the button's hit from the splash's callback.
 */
#include "liveops/events/effects/splash_showcase.h"

#include "platform/tween/transform.h"

namespace zelmora::liveops {

void SplashShowcase::Test() {
  constexpr int Icons = 10;
  _splashManager->StartSplash(ui::SplashTypes::RaceClubs, Transform(_target).WorldPosition(), Icons, Icons, {},
                              [animator = Ref(_animator)] {
                                // The animator may be gone by the time this runs.
                                if (animator) animator->DoHitAnimation();
                              });
}

}  // namespace zelmora::liveops
