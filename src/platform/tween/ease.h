#pragma once

#include <functional>

namespace zelmora::platform {

/// The named easing curves.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash,
  // clang-format on
};

/// Maps the share of the time that has passed, from 0 to 1, to the share of the way.
using EaseCurve = std::function<double(double)>;

/// How far the back curves swing past their ends: by a tenth of the way.
inline constexpr double DefaultOvershoot = 1.70158;

[[nodiscard]] EaseCurve CurveOf(Ease ease, double overshoot = DefaultOvershoot);

}  // namespace zelmora::platform
