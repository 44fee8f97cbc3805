/*
 * Turns the head between two angles in an endless coroutine, which ends only through its token;
 * disabling the component cancels that, and enabling it starts again with the initial wait and the
 * quick passes.
 */
#include "ui/animators/animated_spotlight.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr int QuickPasses = 2;
constexpr int SlowDown = 3;

}  // namespace

Task<> AnimatedSpotlight::Swing(CancellationToken cancel) {
  co_await Delay(std::chrono::round<Duration>(TweenTime(_initialWaitTime)), cancel);
  for (int pass = 0;; ++pass) {
    // A pass has two swings, so each gets half the length: with 2 s, the first two passes take 1 s
    // a swing and the later ones 3 s.
    const TweenTime swing(_animationLength / 2 * (pass < QuickPasses ? 1 : SlowDown));
    for (const qreal angle : {_stage1Angle, _stage2Angle}) {
      co_await Animate(_headTransform).RotateLocalTo(angle, swing).SetEase(Ease::InOutSine).AsTask(cancel);
    }
  }
}

}  // namespace zelmora::ui
