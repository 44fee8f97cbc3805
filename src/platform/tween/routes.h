#pragma once

#include <vector>

#include "platform/tween/animate.h"
#include "platform/tween/timeline.h"

namespace zelmora::platform {

// The ways that a value can take from its start.

[[nodiscard]] ValueTimeline::Route Straight(TweenValue end);
/// To the angle that equals `degrees` and lies within half a turn of the start.
[[nodiscard]] ValueTimeline::Route ShortestTurn(double degrees);
/// Through the points in straight lines, at one speed.
[[nodiscard]] ValueTimeline::Route Through(std::vector<QPointF> points);
/// Out by `kick`, then to and fro ever less, and back to the start.
[[nodiscard]] ValueTimeline::Route Punching(QPointF kick, TweenTime duration, Punch punch);
/// Around the start in random directions, at most `strength` away on each axis, and back to it.
[[nodiscard]] ValueTimeline::Route Shaking(Scale2D strength, TweenTime duration, Shake shake);

}  // namespace zelmora::platform
