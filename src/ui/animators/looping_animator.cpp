/*
 * Builds a single pass of each ornament's motion; the base class starts it on enabling, repeats it
 * forever and kills it on disabling.
 */
#include "ui/animators/looping_animator.h"

#include <array>

#include <QLineF>

#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr auto GlowTurnTime = 15s;
constexpr TweenTime TrailTime = 400ms;
constexpr std::array<QPointF, 6> TrailPoints{{{0, 0}, {0.4, 70}, {0.3, 0}, {0, 0}, {-0.2, -70}, {-0.4, 0}}};

}  // namespace

Tween SpriteBouncer::StartPass() {
  const TweenTime way(_duration);
  // The pass sets its own starting scale, since a loop killed midway can leave another one behind.
  return Sequence(this)
      .Append(Animate(this).ScaleTo(_bouncedScale, way).From(_originScale).SetEase(Ease::InOutSine))
      .Append(Animate(this).ScaleTo(_originScale, way).SetEase(Ease::InOutSine));
}

Tween GlowRotation::StartPass() {
  // Ending a full turn from the start makes each repeat join without a jump, at 24 degrees per
  // second.
  return Animate(this)
      .RotateLocalTo(Transform(this).LocalRotation() - 360, GlowTurnTime, Turn::Full)
      .SetEase(Ease::Linear);
}

Tween GlowAnimation::StartPass() {
  const TweenTime way(_timer);
  return Sequence(this)
      .Append(Animate(this).FadeTo(_dimmest, way).From(_brightest))
      .Append(Animate(this).FadeTo(_brightest, way).SetEase(Ease::InQuad));
}

Tween TrailPath::StartPass() {
  const auto lengthTo = [](std::size_t point) { return QLineF(TrailPoints[point - 1], TrailPoints[point]).length(); };
  qreal length = 0;
  for (std::size_t point = 1; point < TrailPoints.size(); ++point) length += lengthTo(point);

  Transform(this).SetOffset(TrailPoints.front());
  const Sequence pass(this);
  for (std::size_t point = 1; point < TrailPoints.size(); ++point) {
    // Time is shared out by length to keep the speed even: a leg of 70 out of about 280 takes
    // roughly 100 of the 400 ms.
    pass.Append(Animate(this).OffsetTo(TrailPoints[point], TrailTime * lengthTo(point) / length).SetEase(Ease::Linear));
  }
  return pass;
}

}  // namespace zelmora::ui
