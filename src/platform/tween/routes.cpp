/*
 * Builds the functions that place a value for a given start and progress. The start arrives with
 * each call, so a route can be built before that value is known. The random draws of a shake
 * happen while it is built, so showing the same progress again gives the same place.
 */
#include "platform/tween/routes.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <QLineF>
#include <QtMath>

namespace zelmora::platform {
namespace {

// Ten swings a second give 5 in half a second, and 2 in a tenth. The lower limit leaves the
// callers at least one offset; the upper one applies before the cast, where a huge product would
// not fit an int.
int SwingCount(int vibrato, TweenTime duration) {
  constexpr double MostSwings = 1000;
  return static_cast<int>(std::min(MostSwings, std::max(2.0, vibrato * duration.count())));
}

/// From the start over each offset, slowing into every one, and back to the start.
ValueTimeline::Route Swinging(std::vector<QPointF> offsets) {
  offsets.insert(offsets.begin(), QPointF());
  offsets.emplace_back();
  return [offsets = std::move(offsets)](TweenValue start, double progress) -> TweenValue {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(offsets.size() - 1);
    // At progress 1 the position equals the last index, so the swing is held at the last pair.
    // With five swings, progress 0.5 gives swing 2 and left 0.5, which is 0.75 of the way to
    // offset 3.
    const auto swing = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
    const double left = 1 - (position - static_cast<double>(swing));
    return start.Point() + TweenValue(offsets[swing]).Towards(offsets[swing + 1], 1 - left * left).Point();
  };
}

/// Ornament draws from a source of its own, so that it never shifts the game's seeded numbers.
double ShakeRandom(double spread) {
  static std::minstd_rand source;
  return std::uniform_real_distribution(-1.0, 1.0)(source) * spread;
}

}  // namespace

ValueTimeline::Route Straight(TweenValue end) {
  return [end](TweenValue start, double progress) { return start.Towards(end, progress); };
}

ValueTimeline::Route ShortestTurn(double degrees) {
  return [degrees](TweenValue start, double progress) -> TweenValue {
    // From 350 to 10 the remainder of -340 is 20, so the value runs from -10, the same heading as
    // 350, up to 10.
    return degrees - std::remainder(degrees - start.Number(), 360) * (1 - progress);
  };
}

ValueTimeline::Route Through(std::vector<QPointF> points) {
  return [points = std::move(points)](TweenValue start, double progress) -> TweenValue {
    if (points.empty()) return start;
    std::vector<QLineF> legs;
    double length = 0;
    for (const QPointF point : points) {
      length += legs.emplace_back(legs.empty() ? start.Point() : legs.back().p2(), point).length();
    }
    double ahead = std::max(progress, 0.0) * length;
    for (const QLineF& leg : legs) {
      // From (0, 0) through (3, 0) and (3, 4), progress 0.5 is 3.5 of 7: the first leg takes 3 and
      // 0.5 is left for the second. A leg of no length fails the comparison, which keeps it from
      // the division.
      if (progress < 1 && ahead < leg.length()) return leg.pointAt(ahead / leg.length());
      ahead -= leg.length();
    }
    return points.back();
  };
}

ValueTimeline::Route Punching(QPointF kick, TweenTime duration, Punch punch) {
  const int swings = SwingCount(punch.Vibrato, duration);
  const double recoil = -std::clamp(punch.Elasticity, 0.0, 1.0);
  std::vector<QPointF> offsets;
  // With 5 swings the offsets are 5/5, 4/5, 3/5 and 2/5 of the kick, every second one multiplied
  // by the recoil; the fifth swing returns to the start.
  for (int i = 0; i < swings - 1; ++i) offsets.push_back(kick * (swings - i) / swings * (i % 2 == 0 ? 1 : recoil));
  return Swinging(std::move(offsets));
}

ValueTimeline::Route Shaking(Scale2D strength, TweenTime duration, Shake shake) {
  const int swings = SwingCount(shake.Vibrato, duration);
  std::vector<QPointF> offsets;
  double degrees = ShakeRandom(180);
  for (int i = 0; i < swings - 1; ++i) {
    const double radians = qDegreesToRadians(degrees);
    const double reach = shake.FadeOut ? static_cast<double>(swings - i) / swings : 1;
    offsets.push_back(QPointF(strength.X * std::cos(radians), strength.Y * std::sin(radians)) * reach);
    const double stray = ShakeRandom(shake.Randomness);
    degrees += 180 + (shake.Harmonic ? std::abs(stray) : stray);
  }
  return Swinging(std::move(offsets));
}

}  // namespace zelmora::platform
