#pragma once

#include <QQmlListProperty>

#include "platform/art/picture.h"
#include "platform/particles/particles.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "records/suit.h"

namespace zelmora::liveops {

/// Shows a race point at the table: a mark with the suit, which then gives way to a flag and a car.
class InGameRaceOpsAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Picture, mark)
  ZELMORA_REFERENCE(QQuickItem, nova)
  ZELMORA_REFERENCES(zelmora::platform::Particles, powerUps)
  ZELMORA_REFERENCE(QQuickItem, animatedCar)
  ZELMORA_REFERENCE(QQuickItem, flag)
  /// Seconds between the mark and the flag's wave.
  ZELMORA_PROPERTY(double, delayTime, DelayTime, 0.5)

 public:
  using Component::Component;

  /// Starts afresh. Any value but the four suits keeps the mark's last picture.
  void Play(records::Suit suit);

 private:
  void Rewind();
  Sequence RewardPart();
  Sequence FlagWave();

  Sequence _animation;
};

}  // namespace zelmora::liveops
