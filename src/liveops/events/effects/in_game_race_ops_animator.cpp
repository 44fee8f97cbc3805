/*
 * Plays one timeline per point, built from two parts with a pause between them. Each play first
 * rewinds the items, because the timeline ends with the car and flag on show and the mark squeezed
 * and faded.
 */
#include "liveops/events/effects/in_game_race_ops_animator.h"

#include "core/audio/audio.h"
#include "platform/text/enum_name.h"
#include "platform/tween/animate.h"

namespace zelmora::liveops {

void InGameRaceOpsAnimator::Play(records::Suit suit) {
  // The picture's name comes from the suit's name in lower case, so Spades gives
  // "races/mark_spades".
  if (IsDefined(suit)) _mark->SetSource(u"races/mark_"_s + EnumName(suit).toLower());
  core::Audio::Play(core::AudioLibrarySounds::RaceSound);
  Rewind();
  for (auto* particles : _powerUps) particles->Play();
  // The first part takes 600 ms; with the default pause of 0.5 seconds the flag starts at 1.1
  // seconds and the whole ends at 1.6.
  _animation = Sequence(this).Append(RewardPart()).AppendInterval(TweenTime(_delayTime)).Append(FlagWave());
}

void InGameRaceOpsAnimator::Rewind() {
  // Killed before the resets, or a running animation could write over them.
  _animation.Kill();
  _mark->setVisible(true);
  _mark->setOpacity(0);
  Transform(_mark).SetScale(1.5);
  Transform(_mark).SetOffset({});
  _nova->setVisible(false);
  _animatedCar->setVisible(false);
  _flag->setOpacity(0);
  Transform(_flag).SetScale(1);
  Transform(_flag).SetOffset({});
}

Sequence InGameRaceOpsAnimator::RewardPart() {
  return Sequence(this)
      .Insert(0s, Animate(_mark).FadeTo(1, 500ms))
      .Insert(300ms, Animate(_mark).ScaleTo(1, 300ms).SetEase(Ease::OutBounce))
      .InsertCallback(500ms, [this] { _nova->setVisible(true); });
}

Sequence InGameRaceOpsAnimator::FlagWave() {
  return Sequence(this)
      .InsertCallback(0s, [this] { _animatedCar->setVisible(true); })
      .Insert(0s, Animate(_flag).FadeTo(1, 300ms))
      .Insert(0s, Animate(_mark).ScaleXTo(0.1, 300ms))
      .Insert(0s, Animate(_mark).FadeTo(0, 300ms))
      .Insert(0s, Animate(_mark).MoveLocalXTo(-50, 300ms))
      .Insert(0s, Animate(_flag).MoveLocalTo({-70, 70}, 500ms))
      .Insert(0s, Animate(_flag).ScaleTo(2, 200ms))
      .Insert(200ms, Animate(_flag).ScaleTo(1, 200ms));
}

}  // namespace zelmora::liveops
