/*
 * Runs a string of lamps through an endless light show until the token is cancelled. `Blink` sets
 * the order and pace: odd and even lamps alternate quickly, then slowly, and then all flash
 * together. `Step` starts the fades for one pattern and returns the wait that `Blink` awaits
 * before the next.
 */
#include "ui/animators/led_lights_animator.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr auto LampFadeTime = 100ms;
constexpr Duration FirstQuickStep = 100ms;
constexpr Duration QuickStep = 200ms;
constexpr Duration SlowStep = 500ms;
constexpr int StepsOfAKind = 3;

}  // namespace

Task<> LedLightsAnimator::Blink(CancellationToken cancel) {
  co_await Delay(1s, cancel);
  // Only the first round uses the 100 ms step; later rounds use 200 ms.
  for (Duration quick = FirstQuickStep;; quick = QuickStep) {
    for (const Duration wait : {quick, SlowStep}) {
      for (int pair = 0; pair < StepsOfAKind; ++pair) {
        co_await Step(Pattern::Odd, wait, cancel);
        co_await Step(Pattern::Even, wait, cancel);
      }
    }
    for (int flash = 0; flash < StepsOfAKind; ++flash) {
      co_await Step(Pattern::On, QuickStep, cancel);
      co_await Step(Pattern::Off, QuickStep, cancel);
    }
  }
}

// Not a coroutine itself: the fades start at the call, and only the returned delay is awaited. At
// 100 ms, a fade fits into even the shortest step.
Task<> LedLightsAnimator::Step(Pattern pattern, Duration wait, const CancellationToken& cancel) {
  bool odd = false;
  for (QQuickItem* lamp : _lights->childItems()) {
    // A `Repeater` is itself a child item beside the lamps it creates; counting it would shift odd
    // and even for those after it.
    if (lamp->inherits("QQuickRepeater")) continue;
    // Counting starts at zero, so the first lamp is even. `Off` matches no case and darkens them
    // all.
    const bool lit = pattern == Pattern::On || pattern == (odd ? Pattern::Odd : Pattern::Even);
    Animate(lamp).Kill();
    Animate(lamp).FadeTo(lit ? 1 : 0, LampFadeTime);
    odd = !odd;
  }
  return Delay(wait, cancel);
}

}  // namespace zelmora::ui
