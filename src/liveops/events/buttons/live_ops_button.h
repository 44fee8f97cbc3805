#pragma once

#include <optional>

#include "liveops/events/effects/race_ops_hit_animator.h"
#include "liveops/events/race_rules.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

enum class LiveOpsButtonState { Disable, WantToJoin, Searching, Running };

/// What the button of an event offers at `now`, a time of the events' zone.
[[nodiscard]] LiveOpsButtonState ButtonStateOf(const records::ActiveLiveOpsDTO& event, DateTime now);

/// An event's button on the home page. It counts down to the rejoin time while it is disabled, and to the end of the
/// bucket while that runs.
class LiveOpsButton : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, loButton)
  ZELMORA_REFERENCE(QQuickItem, activeSection)
  ZELMORA_REFERENCE(QQuickItem, disableSection)
  ZELMORA_REFERENCE(QQuickItem, startStateObject)
  ZELMORA_REFERENCE(QQuickItem, waitToJoinStateObject)
  ZELMORA_REFERENCE(QQuickItem, timerActiveObject)
  ZELMORA_REFERENCE(QQuickItem, timerDisableObject)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerActiveText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerDisableText)

 public:
  using CommonBehaviour::CommonBehaviour;

  /// With the event's kind code.
  Event<int, LiveOpsButtonState> OnButtonClicked;
  /// Raised once for each target of a countdown, however often the same record is shown.
  Event<> OnTimerFinished;

  void Initialize(const records::ActiveLiveOpsDTO& event);
  void UpdateState(LiveOpsButtonState state);
  [[nodiscard]] LiveOpsButtonState CurrentState() const { return _state; }
  /// Ends when the button is in view; the room carousel and the other pages hide it.
  Task<> WhenShown() const { return _shown.GetTask(); }

 protected:
  void componentComplete() override;
  void OnEnable() override { TaskSource(_shown).SetResult(); }
  void OnDisable() override { _shown = {}; }

 private:
  Task<> CountDown(ui::CustomText* text, DateTime target, std::optional<DateTime>* lastFinishedTarget);

  TaskSource<> _shown;
  records::ActiveLiveOpsDTO _event;
  LiveOpsButtonState _state = LiveOpsButtonState::Disable;
  std::optional<DateTime> _lastFinishedActiveTimerTarget;
  std::optional<DateTime> _lastFinishedDisabledTimerTarget;
};

/// The button of a race, which flying suits can hit. Its template is `RaceShortcut`.
class LiveOpsRaceButton : public LiveOpsButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::RaceOpsHitAnimator, raceOpsHitAnimator)

 public:
  using LiveOpsButton::LiveOpsButton;

  void DoHitAnimation() { _raceOpsHitAnimator->DoHitAnimation(); }
};

}  // namespace zelmora::liveops
