#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/vocabulary.h"

class QTimer;

namespace zelmora::platform {

using Duration = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<Duration>;

/// A duration given in fractional seconds, as animations are.
template <class Number>
constexpr Duration Seconds(Number seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

namespace detail {
struct Alarm;
}

/// An action that a clock will run. Dropping or replacing the timer stops it, also from inside that action.
class [[nodiscard]] Timer {
 public:
  Timer() = default;
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { Stop(); }

  void Stop();
  bool IsActive() const;

 private:
  friend class Clock;
  explicit Timer(std::shared_ptr<detail::Alarm> alarm) : _alarm(std::move(alarm)) {}

  std::shared_ptr<detail::Alarm> _alarm;
};

/// The one source of time: frames, delays, tweens, socket timers and "now" all read it.
class Clock {
 public:
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  virtual ~Clock();

  /// The clock made last that still exists.
  static Clock& Current();

  /// Time since the clock was made. It never jumps, whatever happens to the device's date.
  virtual Duration Elapsed() const = 0;
  /// The device's date and time.
  virtual UtcTime UtcNow() const = 0;

  /// Timers that are due at the same moment run in the order in which they were made.
  Timer After(Duration delay, std::function<void()> action);
  /// A period below a millisecond counts as one millisecond, so a bad value cannot make the timer spin.
  Timer Every(Duration period, std::function<void()> action);

  /// The value of `Elapsed` at which the next timer is due.
  std::optional<Duration> NextDue() const;

 protected:
  Clock();
  void RunNextTimer();
  virtual void OnTimerAdded() {}

 private:
  friend class Timer;
  friend struct detail::Alarm;
  using Slot = std::pair<Duration, std::uint64_t>;

  Timer Start(Duration delay, Duration period, std::function<void()> action);
  void Enqueue(const std::shared_ptr<detail::Alarm>& alarm, Duration delay);

  std::map<Slot, std::shared_ptr<detail::Alarm>> _alarms;
  std::uint64_t _alarmCount = 0;
  Clock* _previous;
};

/// Real time, with its timers on Qt's event loop.
class SystemClock final : public Clock {
 public:
  SystemClock();
  ~SystemClock() override;

  Duration Elapsed() const override;
  UtcTime UtcNow() const override;

 private:
  void OnTimerAdded() override { Rearm(); }
  void RunDueTimers();
  void Rearm();

  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::unique_ptr<QTimer> _wakeUp;
};

/// Time that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  static constexpr UtcTime DefaultStart = std::chrono::sys_days{std::chrono::May / 15 / 2025} + 9h;

  explicit ManualClock(UtcTime start = DefaultStart) : _start(start) {}

  Duration Elapsed() const override { return _elapsed; }
  UtcTime UtcNow() const override { return _start + _elapsed; }

  /// Runs every timer that falls due on the way, each at its own moment.
  void Advance(Duration duration);
  /// Changes the device's date, as a player might. No timer is affected.
  void SetUtcNow(UtcTime now) { _start = now - _elapsed; }

 private:
  UtcTime _start;
  Duration _elapsed{};
};

}  // namespace zelmora::platform
