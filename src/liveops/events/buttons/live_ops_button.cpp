/*
 * Turns an event's join state, bucket state and end date into a button state and shows the
 * sections that belong to it. `Initialize` stores the event before `UpdateState` reads its dates,
 * and the Running and Disable states each start a countdown that ends in `OnTimerFinished`.
 */
#include "liveops/events/buttons/live_ops_button.h"

#include "localization/numbers/number_texts.h"

namespace zelmora::liveops {

LiveOpsButtonState ButtonStateOf(const records::ActiveLiveOpsDTO& event, DateTime now) {
  using enum LiveOpsButtonState;
  const bool joined = event.JoinState != NotJoined;
  const bool racing = joined && event.BucketState == records::BucketState::Running;
  // Tested before `CanJoinToAny`, so a finished race gives WantToJoin even while joining is
  // closed. A missing end date counts as finished.
  if (racing && event.BucketEndDate.value_or(now) <= now) return WantToJoin;
  if (!event.CanJoinToAny) return Disable;
  if (racing) return Running;
  return joined && event.BucketState == records::BucketState::WaitToStart ? Searching : WantToJoin;
}

void LiveOpsButton::componentComplete() {
  CommonBehaviour::componentComplete();
  _loButton->OnButtonClicked.Subscribe(this, [this] { OnButtonClicked.Dispatch(_event.Type, CurrentState()); });
}

void LiveOpsButton::Initialize(const records::ActiveLiveOpsDTO& event) {
  _event = event;
  UpdateState(ButtonStateOf(event, EventZoneNow()));
}

void LiveOpsButton::UpdateState(LiveOpsButtonState state) {
  using enum LiveOpsButtonState;
  // Otherwise the former state's countdown would keep running beside the new one.
  CancelPreviousInitOperation();
  _state = state;
  _loButton->SetInteractable(state != Disable);
  _activeSection->setVisible(state != Disable);
  _disableSection->setVisible(state == Disable);
  _startStateObject->setVisible(state == WantToJoin);
  _waitToJoinStateObject->setVisible(state == Searching);
  _timerActiveObject->setVisible(state == Running);
  _timerDisableObject->setVisible(state == Disable);
  if (state == Disable) CountDown(_timerDisableText, _event.RejoinTime, &_lastFinishedDisabledTimerTarget);
  if (state == Running) {
    CountDown(_timerActiveText, _event.BucketEndDate.value_or(DateTime::Min()), &_lastFinishedActiveTimerTarget);
  }
}

Task<> LiveOpsButton::CountDown(ui::CustomText* text, DateTime target, std::optional<DateTime>* lastFinishedTarget) {
  const CancellationToken cancel = InitToken();
  for (DateTime now = EventZoneNow(); now < target + TimerMargin; now = EventZoneNow()) {
    const auto remaining = std::chrono::ceil<std::chrono::seconds>(target + TimerMargin - now);
    text->SetText(localization::ToFormattedString(remaining, true));
    // Wakes on the whole second: at 12.3 s it waits 700 ms, so delays do not add up.
    co_await Delay(1s - now.ToUtcTime().time_since_epoch() % 1s, cancel);
  }
  text->SetText(u"00:00:00"_s);
  // A target that ran out last time is not reported again, so a subscriber that initializes the
  // button with the same event starts no endless round.
  if (std::exchange(*lastFinishedTarget, target) == target) co_return;
  if (_state == LiveOpsButtonState::Running) UpdateState(LiveOpsButtonState::WantToJoin);
  OnTimerFinished.Dispatch();
}

}  // namespace zelmora::liveops
