/*
 * Plays the change from one badge to another as a single timed sequence. The public animators hand
 * a style to Play, which stops a running sequence, resets badges and particles, and lays the
 * shaking, the two glows, the stamp and the particle cues on one timeline. The reset happens at
 * once and not after the delay, so the old badge is on view, at rest, while the delay runs. The
 * parts know of each other only through the times in the style, so whoever changes one duration
 * must check the others.
 */
#include "shop/badges/badge_animators.h"

#include "platform/tween/animate.h"
#include "platform/tween/transform.h"

namespace zelmora::shop {
namespace {

// Twelve shakes of 100 ms last 1.2 s. The new badge's glow is appended after them, so this count
// and ShakeTime also decide when that glow starts.
constexpr int ShakeCount = 12;
// The strength grows only once this many shakes are done: shakes 1 to 7 have 10, shake 8 has 12,
// shake 9 has 14.4 and shake 12 about 24.9.
constexpr int EvenShakes = 7;
constexpr auto ShakeTime = 100ms;
constexpr double FirstShakeStrength = 10;
constexpr double ShakeGrowth = 1.2;
constexpr auto OrbsAt = 200ms;
constexpr auto StampTime = 300ms;
constexpr auto SquashTime = 100ms;
constexpr QColor Unseen(0, 0, 0, 0);
constexpr QColor StampYellow(255, 235, 4);
constexpr QColor FaintWhite(255, 255, 255, 128);

QColor WithAlpha(QColor color, float alpha) {
  color.setAlphaF(alpha);
  return color;
}

void LightGlow(Picture* glow, const QColor& color) {
  glow->SetColor(color);
  Transform(glow).SetScale(1);
}

}  // namespace

void LevelView::SetSprite(const QString& sprite) {
  _image->SetSource(sprite);
  _glow->SetSource(sprite);
}

// The nova and the debris play when they are shown, so they have to be hidden here for the next
// change to start them again.
void RankFX::Reset() {
  SetEmissionRates(0, 0);
  _explosionNovaObject->setVisible(false);
  _debrisObject->setVisible(false);
}

void RankFX::Explode() {
  _explosionNovaObject->setVisible(true);
  SetEmissionRates(0, 0);
}

void RankFX::SetEmissionRates(double orbs, double sparks) {
  _orbsParticleSystem->SetRate(orbs);
  _orbsParticleSystem->Play();
  _orbsSubParticleSystem->SetRate(sparks);
  _orbsSubParticleSystem->Play();
}

void BadgeAnimator::Play(const Style& style, TweenTime delay) {
  // Killed before the reset, or callbacks of the old sequence could still show and hide badges
  // after it.
  _sequence.Kill();
  Reset();
  const auto explode = [this] {
    _rankFX->Explode();
    _previousRankView->setVisible(false);
  };
  // With the default style, the old badge shakes from 0 to 1.2 s and its glow runs from 0.2 to 1.4
  // s. The new badge appears at 1.1 s, and its glow spreads from 1.2 to 2.2 s. The old badge goes
  // at 1.4 s, so for 0.3 s both are visible.
  _sequence = Sequence(this)
                  .Append(ShakeOldBadge(style))
                  .Append(ExplodeGlow(style))
                  .InsertCallback(OrbsAt, [this] { _rankFX->StartOrbs(); })
                  .Insert(OrbsAt, ImplodeGlow(style))
                  .InsertCallback(style.StampAt, [this] { _nextRankView->setVisible(true); })
                  .Insert(style.StampAt, Stamp(style))
                  .InsertCallback(style.ExplosionAt, explode)
                  .SetDelay(delay);
}

void BadgeAnimator::Reset() {
  _rankFX->Reset();
  _previousRankView->setVisible(true);
  _nextRankView->setVisible(false);
  Transform(_previousRankView).SetLocalRotation(0);
  Transform(_previousRankView).SetOffset({});
  for (LevelView* badge : {_previousRankView, _nextRankView}) {
    Transform(badge).SetScale(1);
    Transform(badge->Glow()).SetScale(1);
  }
}

Tween BadgeAnimator::ShakeOldBadge(const Style& style) {
  const Animate badge(_previousRankView);
  const Sequence shakes(this);
  double strength = FirstShakeStrength;
  for (int shake = 1; shake <= ShakeCount; ++shake) {
    shakes.Append(badge.ShakePosition(strength, ShakeTime)).Join(badge.ShakeRotation(strength / 2, ShakeTime));
    if (shake >= EvenShakes) strength *= ShakeGrowth;
  }
  // Inserted at 0, the scaling runs alongside the shakes instead of after them.
  return shakes.Insert(0s, badge.ScaleTo(style.ShakeScale, style.ShakeScaleTime));
}

Tween BadgeAnimator::ImplodeGlow(const Style& style) {
  Picture* glow = _previousRankView->Glow();
  const QColor hue = glow->Color();
  return Sequence(this)
      .AppendCallback([glow, hue] { LightGlow(glow, WithAlpha(hue, 0.2F)); })
      .Append(Animate(glow).ScaleTo(style.ImplodeScale, style.SwellTime).SetEase(Ease::InSine))
      .Append(Animate(glow).ScaleTo(1, style.ShrinkTime).SetEase(Ease::OutBack))
      .Join(Animate(glow).ColorTo(WithAlpha(hue, 0.9F), 300ms));
}

Tween BadgeAnimator::ExplodeGlow(const Style& style) {
  Picture* glow = _nextRankView->Glow();
  // Read while the sequence is built: when this part plays, the stamp has already begun to
  // recolour the same glow.
  const QColor hue = glow->Color();
  return Sequence(this)
      .AppendCallback([glow, hue] { LightGlow(glow, WithAlpha(hue, 0.9F)); })
      .Append(Animate(glow).ScaleTo(3, style.ExplodeTime).SetEase(Ease::InSine))
      .Join(Animate(glow).ColorTo(style.StampsOnlyGlow ? Unseen : WithAlpha(hue, 0), style.ExplodeFadeTime));
}

Tween BadgeAnimator::Stamp(const Style& style) {
  Picture* glow = _nextRankView->Glow();
  Picture* image = _nextRankView->Image();
  QQuickItem* stamped = style.StampsOnlyGlow ? static_cast<QQuickItem*>(glow) : _nextRankView;
  const Animate stamp(stamped);
  const auto lift = [stamped, glow, image] {
    // Reset leaves the scale at 1, so the stamp falls from 3. It lands after 300 ms, when the
    // debris is shown; by default that is at 1.4 s, together with the explosion.
    Transform(stamped).SetScale(Transform(stamped).Scale() * 3);
    glow->SetColor(Unseen);
    image->SetColor(Unseen);
  };
  return Sequence(this)
      .AppendCallback(lift)
      .Append(stamp.ScaleTo({0.9, 0.8}, StampTime))
      .Join(Animate(glow).ColorTo(style.StampsOnlyGlow ? FaintWhite : StampYellow, StampTime))
      .Join(Animate(image).ColorTo(style.StampsOnlyGlow ? Unseen : QColor(Qt::white), StampTime))
      .AppendCallback([this] { _rankFX->ShowDebris(); })
      .Append(stamp.ScaleTo({1, 1.2}, SquashTime))
      .Append(stamp.ScaleTo({1.05, 0.95}, SquashTime))
      .Append(stamp.ScaleTo(1, SquashTime));
}

void LevelUpAnimator::AnimateLevel(int oldLevel, int nextLevel, TweenTime delay) {
  SetCurrentLevel(oldLevel);
  SetNextLevel(nextLevel);
  Play({}, delay);
}

void RankAnimator::AnimateRank(const QString& oldRankSprite, const QString& nextRankSprite, TweenTime delay) {
  _previousRankView->SetSprite(oldRankSprite);
  _nextRankView->SetSprite(nextRankSprite);
  Play({}, delay);
}

void LockShatterAnimator::Shatter(TweenTime delay) {
  // These times belong together: the glow starts at 0.2 s, swells for 0.7 s and shrinks for 0.3 s,
  // which ends at 1.2 s, just when the explosion comes.
  Play({.ShakeScale = 0.8,
        .ShakeScaleTime = 0.4s,
        .ImplodeScale = 1.6,
        .SwellTime = 0.7s,
        .ShrinkTime = 0.3s,
        .ExplodeTime = 0.8s,
        .ExplodeFadeTime = 0.2s,
        .StampAt = 1s,
        .ExplosionAt = 1.2s,
        .StampsOnlyGlow = true},
       delay);
}

}  // namespace zelmora::shop
