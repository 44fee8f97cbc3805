/*
 * Hides the icon and the amount at once, then returns a sequence in which the frame widens while
 * the icon springs out of it and the amount follows.
 */
#include "table/rewards/pop_reward.h"

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr auto PopOpenTime = 300ms;
constexpr auto PopSwellTime = 200ms;
constexpr double PopSeedScale = 0.1;
constexpr double PopPeakScale = 1.6;

}  // namespace

Tween PopReward::DoPopSequence() {
  // These two take effect at the call, not when the sequence plays, so the entry stays without
  // them however late its cue is.
  _amountText->setVisible(false);
  _icon->setVisible(false);
  const Animate icon(_icon);
  // The icon starts where the frame is: with the frame at x 40 and the icon at x 100, its offset
  // runs from -60 to 0. Meanwhile it swells from 0.1 to 1.6 in 200 ms and bounces back to 1 by 400
  // ms; the amount appears at 300 ms, during that bounce.
  return Sequence(this)
      .InsertCallback(0ms, [this] { _icon->setVisible(true); })
      .Insert(0ms, Animate(_frame).ScaleXTo(1, PopOpenTime).From(0).SetEase(Ease::OutBack))
      .Insert(0ms, icon.OffsetTo({}, PopOpenTime)
                       .From(Transform(_frame).LocalPosition() - Transform(_icon).LocalPosition())
                       .SetEase(Ease::OutBack))
      .Insert(0ms, icon.ScaleTo(PopPeakScale, PopSwellTime).From(PopSeedScale).SetEase(Ease::OutBack))
      .Insert(PopSwellTime, icon.ScaleTo(1, PopSwellTime).SetEase(Ease::OutBounce))
      .InsertCallback(PopOpenTime, [this] { _amountText->setVisible(true); });
}

}  // namespace zelmora::table
