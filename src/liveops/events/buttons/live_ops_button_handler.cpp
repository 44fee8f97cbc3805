/*
 * Switches the sections of a race's button and runs its countdown, writing each text to the normal
 * timer and the rejoin timer alike.
 */
#include "liveops/events/buttons/live_ops_button_handler.h"

#include "liveops/events/race_rules.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::liveops {

Task<> LiveOpsButtonHandler::SetTimer(DateTime target, std::function<void()> onTimerFinished) {
  ShowTimers(true);
  if (target + TimerMargin <= EventZoneNow()) co_return SetTimerText(u"00:00:00"_s);
  const CancellationToken cancel = InitToken();
  // Starting from the maximum makes the first pass certain, even for a target that has just gone
  // by but lies within TimerMargin and so got past the check above.
  for (TimeSpan remaining = TimeSpan::max(); remaining > 0s;) {
    remaining = target - EventZoneNow();
    SetTimerText(localization::ToFormattedString(remaining, true));
    co_await Delay(1s, cancel);
  }
  if (onTimerFinished) onTimerFinished();
}

void LiveOpsButtonHandler::ResetTimer() {
  ShowTimers(false);
  CancelPreviousInitOperation();
}

void LiveOpsButtonHandler::SetTimerText(const QString& text) {
  _timerText->SetText(text);
  _rejoinTimerText->SetText(text);
}

void LiveOpsButtonHandler::ShowGrayedOut(bool grayedOut) {
  _normalSection->setVisible(!grayedOut);
  _grayOutSection->setVisible(grayedOut);
}

void LiveOpsButtonHandler::ShowTimers(bool shown) {
  _timerParent->setVisible(shown);
  _rejoinTimerParent->setVisible(shown);
}

}  // namespace zelmora::liveops
