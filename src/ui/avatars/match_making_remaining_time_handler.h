#pragma once

#include "core/behaviour/common_behaviour.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// The matchmaking countdown, as "01:35".
class MatchMakingRemainingTimeHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timeText)

 public:
  /// Starts counting down, in place of a countdown that is running.
  void Init(std::chrono::seconds remaining);
  /// How long it has counted.
  [[nodiscard]] std::chrono::seconds WaitingTime() const { return _waitingTime; }

 private:
  Task<> CountDown(std::chrono::seconds remaining, CancellationToken cancel);
  void SetTimeText(std::chrono::seconds time);

  std::chrono::seconds _waitingTime{};
};

}  // namespace zelmora::ui
