/*
 * Puts the sequences of up to three bonus rows on one timeline, under a shadow that fades in first
 * and lifts last. `InitTrophyValues` must come before `DoToastPreview`, since it picks the rows
 * and sets the counter's base. Each landing trophy then reports back through `RewardTransformHit`,
 * which moves the counter and, on the third hit, sets off the finale.
 */
#include "table/rewards/bonus_preview.h"

#include <array>

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

/// When a bonus comes in, when its trophy rises and when that sets off.
struct BonusCues {
  Duration ComeIn;
  Duration FlyUp;
  Duration FlyToCounter;
};

// Each cue leaves room for the stage before it: the first row is in by 400 ms, its trophy rises
// from 800 to 1600 ms, leaves at 1900 ms and lands 300 ms later. The three land at 2200, 2500 and
// 3000 ms, all before the shadow lifts at 3500 ms.
constexpr std::array<BonusCues, 3> BonusSchedule{
    {{100ms, 800ms, 1900ms}, {200ms, 1s, 2300ms}, {300ms, 1200ms, 2700ms}}};
constexpr auto SeparatorCue = 100ms;
constexpr auto SeparatorFadeTime = 200ms;
constexpr auto ShadowLiftCue = 3500ms;
constexpr auto ShadowFadeTime = 500ms;
constexpr int HitParticles = 2;
constexpr int FinaleParticles = 5;
constexpr double FinaleGlowScale = 25;
constexpr auto FinaleGlowTime = 1s;

}  // namespace

void BonusPreview::Awake() {
  for (QQuickItem* separator : std::as_const(_separators)) separator->setOpacity(0);
  for (BonusAnimator* bonus : std::as_const(_bonuses)) {
    bonus->RewardTransformHit.Subscribe(this, &BonusPreview::Bonus_OnRewardTransformHit);
  }
}

void BonusPreview::InitTrophyValues(std::vector<int> values, int baseValue) {
  _values = std::move(values);
  // Values beyond the third are dropped, which keeps the lookup in `BonusSchedule` within range.
  // Each value that is kept needs a row in `_bonuses`.
  _values.resize(std::min(_values.size(), BonusSchedule.size()));
  for (int row = 0; row < _bonuses.size(); ++row) _bonuses[row]->SetActive(row < std::ssize(_values));
  _trophyCounter->SetCurrentAmount(baseValue);
}

void BonusPreview::DoToastPreview() {
  _hitCount = 0;
  _trophyCounter->Reset();
  // An earlier preview must not go on playing beside the new one, or its trophies would be counted
  // as well.
  _preview.Kill();
  _shadow->setVisible(true);
  _preview = Sequence(this).Insert(0ms, Animate(_shadow).FadeTo(1, ShadowFadeTime).From(0));
  for (int row = 0; row < std::ssize(_values); ++row) {
    const BonusCues& cues = BonusSchedule.at(row);
    BonusAnimator* bonus = _bonuses.at(row);
    // A separator stands between two rows, so row 1 brings in separator 0 and the first row brings
    // none.
    if (row > 0) _preview.Insert(SeparatorCue, Animate(_separators.at(row - 1)).FadeTo(1, SeparatorFadeTime));
    _preview.Insert(cues.ComeIn, bonus->DoToastSequence(_values[row]))
        .Insert(cues.FlyUp, bonus->DoCoinsSequence())
        .Insert(cues.FlyToCounter, bonus->DoMoveToTargetSequence());
  }
  _preview.Insert(ShadowLiftCue, Animate(_shadow).FadeTo(0, ShadowFadeTime)).OnComplete([this] {
    _shadow->setVisible(false);
  });
}

void BonusPreview::Bonus_OnRewardTransformHit(int value) {
  _trophyCounter->DoNumberSequence(value);
  _trophyCounter->DoGlowSequence();
  // The effect gets the index from before the increment, 0 to 2, while the finale test below sees
  // the count after it, 1 to 3.
  _trophyCounter->ShowFX(_hitCount++);
  // Measured against the full schedule, not the number of values: a preview of two bonuses ends
  // without a finale.
  const bool isFinale = _hitCount == std::ssize(BonusSchedule);
  _trophyParticles->Emit(isFinale ? FinaleParticles : HitParticles);
  if (!isFinale) return;
  Animate(_glow).FadeTo(0, FinaleGlowTime).From(1);
  Animate(_glow).ScaleTo(FinaleGlowScale, FinaleGlowTime);
}

}  // namespace zelmora::table
