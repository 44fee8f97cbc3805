#pragma once

#include "core/scenes/scene_change_data.h"
#include "platform/art/picture.h"
#include "platform/particles/particles.h"
#include "platform/tween/tween.h"
#include "records/matchmaking.h"
#include "table/timing/hokm_animation_timing_provider.h"
#include "ui/avatars/avatar_view.h"

namespace zelmora::table {

/// One player at a card table: avatar, name, turn highlight, turn timer and the Hakem's crown. Its template is
/// `SeatWidget`.
class PlayerInfo : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(QQuickItem, trumpCallerCrown)
  ZELMORA_REFERENCE(QQuickItem, timerVisualRoot)
  /// The green, the orange and the red ring, each over the one before.
  ZELMORA_REFERENCES(zelmora::platform::Picture, timerFillLayers)
  ZELMORA_REFERENCE(zelmora::platform::Particles, myTurnParticle)
  ZELMORA_REFERENCE(zelmora::platform::Particles, crownParticle)
  /// Where the widget goes to take a trick; an item outside the widget.
  Q_PROPERTY(QQuickItem* collectPosition MEMBER _collectPosition)
  ZELMORA_PROPERTY(bool, highlighted, Highlighted, false)
  /// The player has left the match: the portrait greys and carries a mark, whoever plays on in the seat.
  ZELMORA_PROPERTY(bool, hasLeft, HasLeft, false)
  /// Of the time left: where the ring is fully orange, and where it starts to redden and the warning sounds.
  ZELMORA_PROPERTY(qreal, greenToOrangeThresholdPercent, GreenToOrangeThresholdPercent, 50)
  ZELMORA_PROPERTY(qreal, orangeToRedThresholdPercent, OrangeToRedThresholdPercent, 25)

 public:
  /// None means the built-in timings.
  void SetAnimationTimings(const HokmAnimationTimingProvider* timings);
  void Init(const records::MatchParticipant& participant);
  void Init(const core::SeatUserInfo& userInfo);

  /// An active seat is the one on turn. The widget is shown either way.
  void SetActive(bool active) override;

  void RunTimer(TweenTime duration, bool isLocal, TweenTime elapsed = {});
  void StopTimer();
  void SetTimerRemainingAmount(double amount);
  [[nodiscard]] double TimerRemainingAmount() const { return _timerRemainingAmount; }

  void PlayParticle() { _myTurnParticle->Play(); }
  void StopParticle() { _myTurnParticle->Stop(); }
  void PlayTurnAnimation();
  void ResetTurnAnimation();

  void SetTrumpCaller(bool active);
  void SetTrumpCallerImmediately(bool active);
  [[nodiscard]] bool IsTrumpCaller() const { return _isTrumpCaller; }

  void PlayCollectAnimation();
  [[nodiscard]] QQuickItem* CollectPositionRectTransform() { return _collectPosition ? _collectPosition : this; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowPlayer(std::optional<int> avatarId, const QString& name, int trophies);
  [[nodiscard]] double GreenToOrangeThresholdAmount() const;
  [[nodiscard]] double OrangeToRedThresholdAmount() const;

  const HokmAnimationTimingProvider* _timings = &HokmAnimationTimingProvider::Default();
  QQuickItem* _collectPosition = nullptr;
  double _timerRemainingAmount = 1;
  bool _isTrumpCaller = false;
  Tween _timerTweener;
  Tween _crownFlight;
  Tween _collectMotion;
};

}  // namespace zelmora::table
