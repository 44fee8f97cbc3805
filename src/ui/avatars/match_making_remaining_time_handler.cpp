/*
 * Counts down once a second, updating the text and the waited time together.
 */
#include "ui/avatars/match_making_remaining_time_handler.h"

namespace zelmora::ui {

void MatchMakingRemainingTimeHandler::Init(std::chrono::seconds remaining) {
  // Stops the old countdown first, so that it cannot add to the new waiting time.
  CancelPreviousInitOperation();
  _waitingTime = 0s;
  CountDown(std::max(remaining, 0s), InitToken());
}

Task<> MatchMakingRemainingTimeHandler::CountDown(std::chrono::seconds remaining, CancellationToken cancel) {
  SetTimeText(remaining);
  while (remaining > 0s) {
    co_await Delay(1s, cancel);
    ++_waitingTime;
    SetTimeText(--remaining);
  }
}

void MatchMakingRemainingTimeHandler::SetTimeText(std::chrono::seconds time) {
  // 125 s splits into 2 and 5, shown as "02:05".
  _timeText->SetText(Format(u"{0:00}:{1:00}", time / 1min, (time % 1min).count()));
}

}  // namespace zelmora::ui
