/*
 * Runs delayed and repeated actions from a queue sorted by due time. A `Timer` and the queue share
 * each `Alarm`, whose `QueuedOn` and `Place` let `Stop` find its entry. `SystemClock` drives
 * `RunNextTimer` from a Qt timer, `ManualClock` from `Advance`. Each clock restores the one before
 * it when it goes, so clocks must be destroyed in reverse order.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <utility>

#include <QTimer>

#include "platform/failure.h"

namespace zelmora::platform {

struct detail::Alarm {
  std::function<void()> Action;
  Duration Period;
  Clock* QueuedOn = nullptr;
  Clock::Slot Place;
};

namespace {

Clock* currentClock = nullptr;

// Far enough to mean "never", near enough not to overflow.
constexpr Duration LongestDelay = std::chrono::years(10'000);

}  // namespace

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    // Without this the old alarm would stay queued and still run.
    Stop();
    _alarm = std::move(other._alarm);
  }
  return *this;
}

void Timer::Stop() {
  const auto alarm = std::exchange(_alarm, nullptr);
  if (alarm && alarm->QueuedOn) std::exchange(alarm->QueuedOn, nullptr)->_alarms.erase(alarm->Place);
}

bool Timer::IsActive() const {
  return _alarm && _alarm->QueuedOn;
}

Clock::Clock() : _previous(std::exchange(currentClock, this)) {}

Clock::~Clock() {
  // Timers may outlive the clock; their `Stop` must not reach into its queue.
  for (const auto& [place, alarm] : _alarms) alarm->QueuedOn = nullptr;
  currentClock = _previous;
}

Clock& Clock::Current() {
  if (!currentClock) qFatal("No clock has been made.");
  return *currentClock;
}

Timer Clock::After(Duration delay, std::function<void()> action) {
  return Start(delay, 0us, std::move(action));
}

Timer Clock::Every(Duration period, std::function<void()> action) {
  period = std::max<Duration>(period, 1ms);
  return Start(period, period, std::move(action));
}

std::optional<Duration> Clock::NextDue() const {
  if (_alarms.empty()) return std::nullopt;
  return _alarms.begin()->first.first;
}

Timer Clock::Start(Duration delay, Duration period, std::function<void()> action) {
  auto alarm = std::make_shared<detail::Alarm>(detail::Alarm{std::move(action), period});
  Enqueue(alarm, delay);
  OnTimerAdded();
  return Timer(std::move(alarm));
}

void Clock::Enqueue(const std::shared_ptr<detail::Alarm>& alarm, Duration delay) {
  alarm->QueuedOn = this;
  // The counter makes each key unique and settles ties: of two alarms due at 5 ms, numbered 7 and
  // 8, 7 runs first.
  alarm->Place = {Elapsed() + std::clamp(delay, 0us, LongestDelay), ++_alarmCount};
  _alarms.emplace(alarm->Place, alarm);
}

void Clock::RunNextTimer() {
  // The queue must not be empty. This pointer keeps the action alive even if it drops its own
  // timer.
  const auto alarm = std::move(_alarms.extract(_alarms.begin()).mapped());
  alarm->QueuedOn = nullptr;
  // Queued again before the action runs, so that the action can stop it. The period counts from
  // now: a 10 ms timer run at 23 ms is next due at 33 ms.
  if (alarm->Period > 0us) Enqueue(alarm, alarm->Period);
  RunGuarded(alarm->Action);
}

SystemClock::SystemClock() : _wakeUp(std::make_unique<QTimer>()) {
  _wakeUp->setSingleShot(true);
  _wakeUp->setTimerType(Qt::PreciseTimer);
  _wakeUp->callOnTimeout([this] { RunDueTimers(); });
}

SystemClock::~SystemClock() = default;

Duration SystemClock::Elapsed() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - _start);
}

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

void SystemClock::RunDueTimers() {
  const Duration now = Elapsed();
  while (NextDue().value_or(Duration::max()) <= now) RunNextTimer();
  Rearm();
}

void SystemClock::Rearm() {
  const auto due = NextDue();
  // A wake-up left over from a stopped timer does no harm: it finds nothing due.
  if (!due) return;
  // A Qt timer overflows at 24.8 days, so a long wait is made in legs.
  _wakeUp->start(std::chrono::ceil<std::chrono::milliseconds>(std::clamp<Duration>(*due - Elapsed(), 0us, 24h)));
}

void ManualClock::Advance(Duration duration) {
  const Duration end = _elapsed + duration;
  for (auto due = NextDue(); due && *due <= end; due = NextDue()) {
    // Set before the run, so that the action, and a repeat queued by it, reads its due moment as
    // the current time.
    _elapsed = *due;
    RunNextTimer();
  }
  _elapsed = end;
}

}  // namespace zelmora::platform
