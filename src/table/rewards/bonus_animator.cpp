/*
 * Builds the three stages of one bonus row as sequences: the row slides in, its trophy rises, then
 * the trophy flies to the counter. The stages share `_value`, which the first one stores and the
 * last one dispatches on arrival, so `DoToastSequence` must be called before the flight lands. The
 * caller decides when each stage plays.
 */
#include "table/rewards/bonus_animator.h"

#include "platform/random/random.h"
#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr QPointF BonusEntryOffset{-100, 0};
constexpr auto BonusEntryTime = 300ms;
constexpr QPointF TrophyHoverOffset{-100, 120};
constexpr auto TrophyRiseTime = 800ms;
constexpr double TrophySeedScale = 0.1;
constexpr double TrophyHoverScale = 1.5;
constexpr auto TrophyFlightTime = 300ms;

// Up to half a `WorldUnit` either way. The flight draws it once for x and once for y, so the
// trophies do not all follow the same curve.
double FlightSwerve() {
  return Random::Shared().Range(-0.5, 0.5) * WorldUnit;
}

}  // namespace

void BonusAnimator::Awake() {
  setOpacity(0);
  ShowEffects(false);
}

void BonusAnimator::Describe(const records::TrophyAction& action) {
  _titleRewardText->SetTextByKey(action.DescriptionKey + u"/Title"_s);
  _descriptionRewardText->SetTextByKey(action.DescriptionKey + u"/Description"_s);
  _titleRewardAmountText->SetTextWithValue(u"+{0}"_s, action.TrophyValue);
}

void BonusAnimator::ShowEffects(bool show) {
  for (QQuickItem* effect : std::as_const(_effects)) effect->setVisible(show);
}

Tween BonusAnimator::DoToastSequence(int value) {
  _value = value;
  const Animate row(this);
  // The offset is set by a callback, so the row jumps aside only when the sequence plays; the zero
  // offset then brings it back to its own place.
  return Sequence(this)
      .AppendCallback([this] { Transform(this).SetOffset(BonusEntryOffset); })
      .Append(row.OffsetTo({}, BonusEntryTime))
      .Join(row.FadeTo(1, BonusEntryTime));
}

Tween BonusAnimator::DoCoinsSequence() {
  const Animate trophy(_trophy);
  return Sequence(this)
      .AppendCallback([this] { ShowEffects(true); })
      .Append(trophy.OffsetTo(TrophyHoverOffset, TrophyRiseTime).SetEase(Ease::OutBack))
      .Join(trophy.ScaleTo(TrophyHoverScale, TrophyRiseTime).From(TrophySeedScale).SetEase(Ease::OutBack));
}

Tween BonusAnimator::DoMoveToTargetSequence() {
  // Both positions are read when the sequence is built, not when it plays, so the trophy and the
  // counter must be laid out before this call.
  const QPointF counter = Transform(_target).WorldPosition();
  const QPointF midway = (Transform(_trophy).WorldPosition() + counter) / 2 + QPointF(FlightSwerve(), FlightSwerve());
  const Animate trophy(_trophy);
  return Sequence(this)
      .Append(trophy.MoveAlong({midway, counter}, TrophyFlightTime))
      .Join(trophy.ScaleTo(1, TrophyFlightTime))
      .AppendCallback([this] {
        // The trophy disappears before the event goes out, so listeners react to a trophy that is
        // already gone.
        _trophy->setVisible(false);
        RewardTransformHit.Dispatch(_value);
      });
}

}  // namespace zelmora::table
