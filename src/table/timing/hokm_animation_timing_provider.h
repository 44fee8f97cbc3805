#pragma once

#include <chrono>
#include <optional>

#include "records/hokm_animation_settings.h"

namespace zelmora::table {

/// Names a value: `timings.Ms(&Timing::DealBatchIntervalMs)`.
using Timing = records::HokmAnimationSettings;

/// Every wait and animation length of the Hokm table: the server's where it sent a usable one, else the built-in.
class HokmAnimationTimingProvider {
 public:
  explicit HokmAnimationTimingProvider(const std::optional<Timing>& settings = {})
      : _settings(Timing::Resolve(settings)) {}

  /// For a component that is given no provider.
  static const HokmAnimationTimingProvider& Default() {
    static const HokmAnimationTimingProvider builtIn;
    return builtIn;
  }

  std::chrono::milliseconds Ms(std::optional<int> Timing::* property) const {
    return std::chrono::milliseconds(*(_settings.*property));
  }
  float Seconds(std::optional<int> Timing::* property) const {
    return std::chrono::duration<float>(Ms(property)).count();
  }
  float Seconds(std::optional<float> Timing::* property) const { return Value(property) / std::milli::den; }
  /// An angle, a factor or a rate.
  float Value(std::optional<float> Timing::* property) const { return *(_settings.*property); }

 private:
  Timing _settings;
};

}  // namespace zelmora::table
