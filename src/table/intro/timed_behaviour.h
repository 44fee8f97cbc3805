#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "table/timing/hokm_animation_timing_provider.h"

namespace zelmora::table {

/// A component that moves by the table's timings: those of its scene, or the built-in ones where none are bound.
class TimedBehaviour : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

 protected:
  [[nodiscard]] const HokmAnimationTimingProvider& Timings() const { return *_animationTimings; }
  [[nodiscard]] std::chrono::milliseconds Ms(std::optional<int> Timing::* property) const {
    return _animationTimings->Ms(property);
  }

 private:
  void TakeTimings(HokmAnimationTimingProvider* timings) {
    if (timings) _animationTimings = timings;
  }

  Injection _timingsInjection{this, &TimedBehaviour::TakeTimings};
  const HokmAnimationTimingProvider* _animationTimings = &HokmAnimationTimingProvider::Default();
};

}  // namespace zelmora::table
