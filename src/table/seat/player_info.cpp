/*
 * Drives one seat's widget: the portrait, the turn timer with its warning sound, the turn pulse,
 * the crown and the trip to the trick pile. The timer is a tween from 1 to 0 that passes each step
 * to `SetTimerRemainingAmount`, which colours the rings, and sounds the warning once the red
 * threshold is reached. Lengths other than the turn's own come from `_timings`. Each animation
 * first ends its previous run, so that repeated calls start from the resting pose.
 */
#include "table/seat/player_info.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "platform/tween/animate.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::table {
namespace {

constexpr auto TimerWarning = core::AudioLibrarySounds::PlayerTimer;
constexpr double Percent = 100;
constexpr double FullTurnDegrees = 360;
constexpr double TurnPulseScale = 1.5;
constexpr double CrownPopScale = 4;

/// How far `value` has come on its way from `from` to `to`; 0 when there is no way to go.
double ShareOfWay(double from, double to, double value) {
  // Works in either direction: from 1 to 0.5, a value of 0.75 is 0.5 of the way. The equality test
  // also avoids a division by zero.
  return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0, 1.0);
}

}  // namespace

void PlayerInfo::Awake() {
  Transform(_timerVisualRoot).SetScale(0);
  SetTimerRemainingAmount(1);
  SetTrumpCallerImmediately(_isTrumpCaller);
}

// The warning is stopped separately, since killing the tween does not silence a sound that has
// already begun.
void PlayerInfo::OnDisable() {
  _timerTweener.Kill();
  core::Audio::Stop(TimerWarning);
}

void PlayerInfo::SetAnimationTimings(const HokmAnimationTimingProvider* timings) {
  // Keeps `_timings` from ever being null. The provider is not owned, so it must outlive its use
  // here.
  _timings = timings ? timings : &HokmAnimationTimingProvider::Default();
}

void PlayerInfo::Init(const records::MatchParticipant& participant) {
  const auto user = participant.metaData.value_or(records::UserVM{});
  ShowPlayer(user.avatar_id, user.name, user.trophy.value_or(0));
}

void PlayerInfo::Init(const core::SeatUserInfo& userInfo) {
  // Only a null name is replaced; an empty one is shown as it is.
  ShowPlayer(userInfo.avatar_id, userInfo.name.isNull() ? u"Null"_s : userInfo.name, userInfo.StartTrophy);
}

void PlayerInfo::ShowPlayer(std::optional<int> avatarId, const QString& name, int trophies) {
  _avatarView->Init(avatarId, name, u"0"_s, session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(trophies));
  const Animate avatar(_avatarView->AvatarImage());
  // Ends a fade still running from an earlier player, so that two do not compete for the opacity.
  avatar.Kill();
  avatar.FadeTo(1, _timings->Ms(&Timing::PlayerAvatarFadeInDurationMs)).From(0);
}

void PlayerInfo::SetActive(bool active) {
  // The timer itself runs on. A warning silenced here does not sound again in the same run, as its
  // one chance is spent.
  core::Audio::Stop(TimerWarning);
  SetHighlighted(active);
}

double PlayerInfo::GreenToOrangeThresholdAmount() const {
  return std::clamp(_greenToOrangeThresholdPercent / Percent, 0.0, 1.0);
}

double PlayerInfo::OrangeToRedThresholdAmount() const {
  // Capped by the other threshold, so red never begins before orange is full: 50 and 70 per cent
  // give 0.5 for both.
  return std::clamp(_orangeToRedThresholdPercent / Percent, 0.0, GreenToOrangeThresholdAmount());
}

void PlayerInfo::RunTimer(TweenTime duration, bool isLocal, TweenTime elapsed) {
  StopTimer();
  Transform(_timerVisualRoot).SetScale(1);
  // `mayWarn` belongs to this run's lambda, so each run warns at most once, and only for the local
  // player.
  _timerTweener = TweenNumber(this, 1, 0, duration, [this, duration, mayWarn = isLocal](double amount) mutable {
    SetTimerRemainingAmount(amount);
    // The order matters: above the threshold the test stops early and `mayWarn` is not used up.
    if (_timerRemainingAmount > OrangeToRedThresholdAmount() || !std::exchange(mayWarn, false)) return;
    // The warning quickens to its last tick, so it must not outlast the turn: of its lengths, the one that fills
    // what is left, also when the turn resumes part-way.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(duration * _timerRemainingAmount);
    if (!core::Audio::IsPlaying(TimerWarning)) core::Audio::PlayWithin(TimerWarning, left);
  });
  // Linear easing keeps the amount equal to the share of time left, on which the warning's length
  // relies. A 20 s turn resumed after 5 s starts at 0.75; a negative elapsed time counts as zero.
  _timerTweener.SetEase(Ease::Linear).Seek(std::max(elapsed, TweenTime::zero()));
}

void PlayerInfo::StopTimer() {
  _timerTweener.Kill();
  Transform(_timerVisualRoot).SetScale(0);
  SetTimerRemainingAmount(1);
  core::Audio::Stop(TimerWarning);
}

void PlayerInfo::SetTimerRemainingAmount(double amount) {
  _timerRemainingAmount = std::clamp(amount, 0.0, 1.0);
  // Green stays opaque and the others fade in over it. With thresholds of 50 and 25 per cent, 0.75
  // left gives orange 0.5 and red 0, while 0.1 left gives orange 1 and red 0.6.
  const std::array opacities{1.0, ShareOfWay(1, GreenToOrangeThresholdAmount(), _timerRemainingAmount),
                             ShareOfWay(OrangeToRedThresholdAmount(), 0, _timerRemainingAmount)};
  // With fewer than three rings none is drawn, but the amount is already stored.
  if (_timerFillLayers.size() < std::ssize(opacities)) return;
  for (qsizetype layer = 0; const double opacity : opacities) {
    Picture* ring = _timerFillLayers[layer++];
    ring->SetFillAmount(_timerRemainingAmount);
    ring->setOpacity(opacity);
  }
}

void PlayerInfo::PlayTurnAnimation() {
  // The flip ends at 360 degrees, so without this reset the next turn would have no way left to
  // rotate.
  ResetTurnAnimation();
  const Animate avatar(_avatarView);
  avatar.FlipTo(FullTurnDegrees, _timings->Ms(&Timing::TurnAvatarRotationDurationMs));
  // Two yoyo loops go up to 1.5 and back to the starting scale.
  avatar.ScaleTo(TurnPulseScale, _timings->Ms(&Timing::TurnAvatarScalePulseDurationMs)).SetLoops(2, Loop::Yoyo);
}

void PlayerInfo::ResetTurnAnimation() {
  Animate(_avatarView).Kill();
  Transform(_avatarView).SetFlip(0);
  Transform(_avatarView).SetScale(1);
}

void PlayerInfo::SetTrumpCaller(bool active) {
  SetTrumpCallerImmediately(active);
  if (!active) return;
  // The crown pops up at the world origin and flies home from there; a zero offset is its place on
  // the widget.
  Transform(_trumpCallerCrown).SetWorldPosition({});
  _crownParticle->Play();
  const Animate crown(_trumpCallerCrown);
  _crownFlight =
      Sequence(this)
          .Append(
              crown.ScaleTo(CrownPopScale, _timings->Ms(&Timing::TrumpCrownPopScaleDurationMs)).SetEase(Ease::OutBack))
          .AppendCallback([this] { _crownParticle->Stop(); })
          .AppendInterval(_timings->Ms(&Timing::TrumpCrownReturnDelayMs))
          .Append(crown.OffsetTo({}, _timings->Ms(&Timing::TrumpCrownReturnMoveDurationMs)))
          .Join(crown.ScaleTo(1, _timings->Ms(&Timing::TrumpCrownReturnScaleDurationMs)));
}

void PlayerInfo::SetTrumpCallerImmediately(bool active) {
  // Completed rather than killed, so that an interrupted crown ends up at home and at normal size
  // instead of staying out on the table.
  _crownFlight.Complete();
  _isTrumpCaller = active;
  _trumpCallerCrown->setVisible(active);
}

void PlayerInfo::PlayCollectAnimation() {
  _collectMotion.Complete();
  // Read after the previous motion is completed: with no collect position set, the target is the
  // widget itself, which must be at rest by then.
  const QPointF pile = Transform(CollectPositionRectTransform()).WorldPosition();
  const Animate widget(this);
  _collectMotion =
      Sequence(this)
          .Append(
              widget.MoveTo(pile, _timings->Ms(&Timing::PlayerRoundWinMoveToCollectDurationMs)).SetEase(Ease::OutCirc))
          .AppendInterval(_timings->Ms(&Timing::PlayerRoundWinReturnDelayMs))
          .Append(widget.OffsetTo({}, _timings->Ms(&Timing::PlayerRoundWinReturnDurationMs)).SetEase(Ease::OutCirc));
}

}  // namespace zelmora::table
