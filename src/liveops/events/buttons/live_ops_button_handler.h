#pragma once

#include <functional>

#include "liveops/events/effects/race_ops_hit_animator.h"
#include "platform/text/date_time.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

/// The look of a race's button without its rules: whoever holds it switches each part. Its template is
/// `PlainRaceShortcut`.
class LiveOpsButtonHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, button)
  ZELMORA_REFERENCE(QQuickItem, normalSection)
  ZELMORA_REFERENCE(QQuickItem, grayOutSection)
  ZELMORA_REFERENCE(QQuickItem, startParent)
  ZELMORA_REFERENCE(QQuickItem, waitToStartParent)
  ZELMORA_REFERENCE(QQuickItem, timerParent)
  ZELMORA_REFERENCE(QQuickItem, rejoinTimerParent)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rejoinTimerText)
  ZELMORA_REFERENCE(zelmora::liveops::RaceOpsHitAnimator, raceOpsHitAnimator)

 public:
  using CommonBehaviour::CommonBehaviour;

  /// Replaces the click handler.
  void SetUp(std::function<void()> onClick) { _click = _button->OnButtonClicked.Listen(this, std::move(onClick)); }
  void Reset() { _click.Reset(); }

  /// Counts down to a time of the events' zone. `onTimerFinished` is not called for a time that has passed already.
  Task<> SetTimer(DateTime target, std::function<void()> onTimerFinished);
  void ResetTimer();
  void SetTimerText(const QString& text);

  void StartTextActiveHandler(bool isOn) { _startParent->setVisible(isOn); }
  void WantToJoinTextActiveHandler(bool isOn) { _waitToStartParent->setVisible(isOn); }
  void Disable() { ShowGrayedOut(true); }
  void Enable() { ShowGrayedOut(false); }
  void DoHitAnimation() { _raceOpsHitAnimator->DoHitAnimation(); }

 private:
  void ShowGrayedOut(bool grayedOut);
  void ShowTimers(bool shown);

  Subscription _click;
};

}  // namespace zelmora::liveops
