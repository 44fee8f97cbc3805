#pragma once

#include "platform/art/picture.h"
#include "platform/particles/particles.h"
#include "platform/scene/component.h"
#include "platform/scene/properties.h"
#include "platform/tween/tween.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// A badge in front of its glow. Its template is `GlowingBadge`.
class LevelView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Picture, glow)
  ZELMORA_REFERENCE(zelmora::platform::Picture, image)

 public:
  [[nodiscard]] Picture* Glow() const { return _glow; }
  [[nodiscard]] Picture* Image() const { return _image; }
  /// For the badge and its glow alike.
  void SetSprite(const QString& sprite);
};

/// The particles of a changing badge. Its template is `BadgeParticles`.
class RankFX : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Particles, orbsParticleSystem)
  ZELMORA_REFERENCE(zelmora::platform::Particles, orbsSubParticleSystem)
  /// These two play when they are shown.
  ZELMORA_REFERENCE(QQuickItem, explosionNovaObject)
  ZELMORA_REFERENCE(QQuickItem, debrisObject)

 public:
  void Reset();
  void StartOrbs() { SetEmissionRates(6, 60); }
  void Explode();
  void ShowDebris() { _debrisObject->setVisible(true); }

 private:
  void SetEmissionRates(double orbs, double sparks);
};

/// One badge turns into another: the old one shakes until it bursts, and the new one is stamped in its place.
class BadgeAnimator : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::shop::LevelView, previousRankView)
  ZELMORA_REFERENCE(zelmora::shop::LevelView, nextRankView)
  ZELMORA_REFERENCE(zelmora::shop::RankFX, rankFX)

 protected:
  /// What the animators differ in.
  struct Style {
    double ShakeScale = 1.1;
    TweenTime ShakeScaleTime = 1.1s;
    double ImplodeScale = 2;
    TweenTime SwellTime = 0.8s;
    TweenTime ShrinkTime = 0.4s;
    TweenTime ExplodeTime = 1s;
    TweenTime ExplodeFadeTime = 1s;
    TweenTime StampAt = 1.1s;
    TweenTime ExplosionAt = 1.4s;
    /// Only the new badge's glow is stamped, and the badge itself stays unseen.
    bool StampsOnlyGlow = false;
  };

  /// Stops a running change and starts afresh.
  void Play(const Style& style, TweenTime delay);

 private:
  void Reset();
  [[nodiscard]] Tween ShakeOldBadge(const Style& style);
  [[nodiscard]] Tween ImplodeGlow(const Style& style);
  [[nodiscard]] Tween ExplodeGlow(const Style& style);
  [[nodiscard]] Tween Stamp(const Style& style);

  Tween _sequence;
};

/// The player's level rises. Its template is `LevelUpEffect`.
class LevelUpAnimator : public BadgeAnimator {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(int, currentLevel, CurrentLevel, 0)
  ZELMORA_PROPERTY(int, nextLevel, NextLevel, 0)

 public:
  void AnimateLevel(int oldLevel, int nextLevel, TweenTime delay);
};

/// The player enters a new league. Its template is `RankUpEffect`.
class RankAnimator : public BadgeAnimator {
  Q_OBJECT
  QML_ELEMENT

 public:
  void AnimateRank(const QString& oldRankSprite, const QString& nextRankSprite, TweenTime delay);
};

/// The lock of an unlocked item breaks. Its template is `LockShatterEffect`.
class LockShatterAnimator : public BadgeAnimator {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Shatter(TweenTime delay);
};

}  // namespace zelmora::shop
