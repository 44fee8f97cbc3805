/*
 * Counts down on the game's clock, which StartTimer reaches by turning a UTC expiry into the
 * seconds left from now. An end that has already passed skips the loop and goes straight to
 * onFinish.
 */
#include "ui/state/timer_handler.h"

#include "core/time/time_handler.h"

namespace zelmora::ui {

void TimerHandler::StartTimer(const QString& baseMessage, DateTime expiry, std::function<void()> onFinish) {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(expiry - core::TimeHandler::UtcNow());
  StartTimerUntil(baseMessage, Clock::Current().Elapsed() + left, std::move(onFinish));
}

void TimerHandler::StartTimerUntil(const QString& baseMessage, Duration end, std::function<void()> onFinish) {
  _timerText->SetActive(true);
  CountDown(baseMessage, end, std::move(onFinish), _runningTimer.Renew(Token()));
}

// Each value is shown until the time left reaches it in whole seconds.
Task<> TimerHandler::CountDown(QString baseMessage, Duration end, std::function<void()> onFinish,
                               CancellationToken cancel) {
  for (Duration left = end - Clock::Current().Elapsed(); left > 0s; left = end - Clock::Current().Elapsed()) {
    // With 4.3 s left this shows 4 and waits 0.3 s; with 4.0 s left it shows 3 and waits a full
    // second. The last value is 0.
    const auto shown = std::chrono::ceil<std::chrono::seconds>(left) - 1s;
    _timerText->SetTextWithValue(baseMessage, shown.count());
    co_await Delay(left - shown, cancel);
  }
  if (onFinish) onFinish();
}

}  // namespace zelmora::ui
