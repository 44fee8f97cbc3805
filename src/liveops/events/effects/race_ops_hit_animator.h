#pragma once

#include "platform/art/picture.h"
#include "platform/particles/particles.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zelmora::liveops {

/// Plays the hit of a flying icon on an event's button, whose still picture stands in for the moving one meanwhile.
class LiveOpsAnimatorBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(QQuickItem, staticPart)
  ZELMORA_REFERENCE(QQuickItem, dynamicPart)

 public:
  using Component::Component;

  /// Replaces a hit that is still playing.
  void DoHitAnimation();

 protected:
  virtual Sequence GenerateHitSequence() = 0;
  void OnEnable() override { ShowStill(false); }

 private:
  void ShowStill(bool still);

  Sequence _hit;
};

/// The hit on a race's button: a flash, stars, and a bounce of the flags.
class RaceOpsHitAnimator : public LiveOpsAnimatorBase {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Particles, starParticles)
  ZELMORA_REFERENCE(zelmora::platform::Particles, starDebrisParticles)
  ZELMORA_REFERENCE(QQuickItem, flag)
  ZELMORA_REFERENCE(zelmora::platform::Picture, glow)

 public:
  using LiveOpsAnimatorBase::LiveOpsAnimatorBase;

 private:
  Sequence GenerateHitSequence() override;
};

}  // namespace zelmora::liveops
