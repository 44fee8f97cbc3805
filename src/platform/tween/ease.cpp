/*
 * Turns an Ease into a function by looking up Qt's curve at the same position in a table and
 * wrapping a copy of it, so the result depends on nothing outside itself.
 */
#include "platform/tween/ease.h"

#include <array>

#include <QEasingCurve>

namespace zelmora::platform {
namespace {

// In the order of Ease.
constexpr std::array EasingTypes{
    // clang-format off
    QEasingCurve::Linear,
    QEasingCurve::InSine, QEasingCurve::OutSine, QEasingCurve::InOutSine,
    QEasingCurve::InQuad, QEasingCurve::OutQuad, QEasingCurve::InOutQuad,
    QEasingCurve::InCubic, QEasingCurve::OutCubic, QEasingCurve::InOutCubic,
    QEasingCurve::InQuart, QEasingCurve::OutQuart, QEasingCurve::InOutQuart,
    QEasingCurve::InQuint, QEasingCurve::OutQuint, QEasingCurve::InOutQuint,
    QEasingCurve::InExpo, QEasingCurve::OutExpo, QEasingCurve::InOutExpo,
    QEasingCurve::InCirc, QEasingCurve::OutCirc, QEasingCurve::InOutCirc,
    QEasingCurve::InElastic, QEasingCurve::OutElastic, QEasingCurve::InOutElastic,
    QEasingCurve::InBack, QEasingCurve::OutBack, QEasingCurve::InOutBack,
    QEasingCurve::InBounce, QEasingCurve::OutBounce, QEasingCurve::InOutBounce,
    QEasingCurve::InQuad, QEasingCurve::OutQuad,  // A single flash is one quadratic stroke.
    // clang-format on
};
// This catches a missing entry but not a swapped one, so a new Ease needs its curve at the same
// position.
static_assert(EasingTypes.size() == static_cast<std::size_t>(Ease::OutFlash) + 1);

}  // namespace

EaseCurve CurveOf(Ease ease, double overshoot) {
  QEasingCurve curve(EasingTypes.at(static_cast<std::size_t>(ease)));
  // Qt's curves start with this same default overshoot, so it is set only when another is wanted.
  if (overshoot != DefaultOvershoot) curve.setOvershoot(overshoot);
  return [curve](double progress) { return curve.valueForProgress(progress); };
}

}  // namespace zelmora::platform
