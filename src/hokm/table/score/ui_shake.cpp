/*
 * Shakes the item when a cut card is signalled, by random offsets that shrink to nothing.
 */
#include "hokm/table/score/ui_shake.h"

#include "hokm/table/cards/card_signals.h"
#include "platform/random/random.h"
#include "platform/tween/transform.h"

namespace zelmora::hokm {
namespace {

constexpr double ShakeIntensity = 10;
/// The intensity falls by this much in every step.
constexpr double ShakeFinishHardness = 0.5;
constexpr auto ShakeStep = 10ms;

}  // namespace

void UIShake::Awake() {
  core::SignalManager::Get<OnCutCardPlayedSignal>().AddListener(this, &UIShake::StartShake);
}

void UIShake::StartShake() {
  const auto shake = [this](double intensity) {
    Random& random = Random::Shared();
    Transform(this).SetOffset(QPointF{random.Range(-1.0, 1.0), random.Range(-1.0, 1.0)} * intensity);
  };
  // The first offset is set at once with 10 - 0.5 = 9.5. The tween then takes 9.5 / 0.5 = 19 steps
  // of 10 ms, so it reaches 0 after 190 ms.
  constexpr double First = ShakeIntensity - ShakeFinishHardness;
  StopShake();
  shake(First);
  _shake = TweenNumber(this, First, 0, First / ShakeFinishHardness * ShakeStep, shake).SetEase(Ease::Linear);
}

// The offset is cleared as well, since a shake stopped midway would leave the item displaced.
void UIShake::StopShake() {
  _shake.Kill();
  Transform(this).SetOffset({});
}

}  // namespace zelmora::hokm
