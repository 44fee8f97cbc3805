#include "ui/state/timer_handler.h"

#include "core/time/time_handler.h"

namespace zelmora::ui {

void TimerHandler::StartTimer(const QString& baseMessage, DateTime expiry, std::function<void()> onFinish) {
  _timerText->SetActive(true);
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(expiry - core::TimeHandler::UtcNow());
  CountDown(baseMessage, left, std::move(onFinish), _runningTimer.Renew(Token()));
}

Task<> TimerHandler::CountDown(QString baseMessage, std::chrono::seconds left, std::function<void()> onFinish,
                               CancellationToken cancel) {
  while (left > 0s) {
    --left;
    _timerText->SetTextWithValue(baseMessage, left.count());
    co_await Delay(1s, cancel);
  }
  if (onFinish) onFinish();
}

}  // namespace zelmora::ui
