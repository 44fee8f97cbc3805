/*
 * Spins the wheel to a given slice. Rotate rejects a bad index or a spin during another one, then
 * picks a random resting angle inside the slice; Turn animates towards it, plays the ticks and
 * calls the caller's actions.
 */
#include "shop/wheel/wheel_of_fortune_object.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "platform/async/wait.h"
#include "platform/random/random.h"
#include "platform/tween/transform.h"
#include "platform/tween/tween.h"

namespace zelmora::shop {
namespace {

constexpr double DegreesBetweenTicks = 45;
constexpr auto RestAfterSpin = 1s;

}  // namespace

bool WheelOfFortuneObject::Rotate(int index, SpinActions actions) {
  if (_isRotating || index < 0 || index >= _prizes.size()) return false;
  const double sliceWidth = 360. / static_cast<double>(_prizes.size());
  // A slice narrower than both margins is stopped in its middle, never in a neighbour.
  const double margin = std::min(_minimumAngleFromEdges, sliceWidth / 2);
  const double offset = Random::Shared().Range(margin, sliceWidth - margin);
  // With 8 slices and the default settings a slice is 45 degrees wide and the offset lies between
  // 5 and 40, so slice 2 gives a target between 1895 and 1930. The task is not awaited, and Rotate
  // returns while the wheel turns.
  Turn(offset + _initialRotation + sliceWidth * index, std::move(actions));
  return true;
}

Task<> WheelOfFortuneObject::Turn(double target, SpinActions actions) {
  if (actions.Start) actions.Start();
  _isRotating = true;
  auto show = [this, indicatorMove = actions.IndicatorMove, last = 0., sounds = 0](double angle) mutable {
    Transform(_wheel).SetLocalRotation(angle);
    const double step = angle - std::exchange(last, angle);
    // True when this update passed a multiple of 45: from 44 to 47 the step 3 is at least the
    // remainder 2, but from 47 to 50 it is below 5.
    if (indicatorMove && step >= std::fmod(angle, DegreesBetweenTicks)) indicatorMove();
    // The first sound comes as soon as the wheel leaves 0, the next beyond 45, and at most one per
    // update.
    if (angle <= sounds * DegreesBetweenTicks) return;
    core::Audio::Play(core::AudioLibrarySounds::WheelOfFortuneRotate);
    ++sounds;
  };
  co_await TweenNumber(this, 0, target, TweenTime(_rotateDuration), show).SetEase(Ease::OutCubic).AsTask(Token());
  if (actions.Finish) actions.Finish();
  // The wheel still counts as rotating during this rest, so Rotate returns false even though
  // Finish has been called.
  co_await Delay(RestAfterSpin, Token());
  _isRotating = false;
}

}  // namespace zelmora::shop
