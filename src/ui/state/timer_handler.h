#pragma once

#include <functional>

#include "platform/text/date_time.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// A text that counts the seconds down to an expiry.
class TimerHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerText)

 public:
  /// Shows `baseMessage` with one less than the whole seconds left as its value. It replaces a running countdown.
  void StartTimer(const QString& baseMessage, DateTime expiry, std::function<void()> onFinish);
  /// As `StartTimer`, to `end` on the game's clock. Started again to the same end, it goes on as if it had never
  /// stopped: what it shows depends on the time left alone.
  void StartTimerUntil(const QString& baseMessage, Duration end, std::function<void()> onFinish);

 private:
  Task<> CountDown(QString baseMessage, Duration end, std::function<void()> onFinish, CancellationToken cancel);

  CancellationSource _runningTimer;
};

}  // namespace zelmora::ui
