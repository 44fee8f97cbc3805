#pragma once

#include <algorithm>
#include <chrono>

#include "platform/time/clock.h"

namespace zelmora::core {

/// Refuses a repeated fetch for a while. It runs on the monotonic clock, so the device's date has no say.
class DataFetchCooldown {
 public:
  explicit DataFetchCooldown(std::chrono::microseconds duration) : _duration(duration) {}

  bool IsCoolingDown() const { return TimeRemaining().count() > 0; }
  void MarkUsed() { _opensAt = platform::Clock::Current().Elapsed() + _duration; }
  std::chrono::microseconds TimeRemaining() const {
    return std::max<std::chrono::microseconds>(_opensAt - platform::Clock::Current().Elapsed(), {});
  }

 private:
  std::chrono::microseconds _duration;
  std::chrono::microseconds _opensAt{};
};

}  // namespace zelmora::core
