#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::shop {

/// A coin that shines, leaps, spins and lands as a chip, over and over. Its template is `CoinToChipFigure`.
class ChipFX : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, coin)
  ZELMORA_REFERENCE(QQuickItem, chip)
  /// Shows the spin from the coin, frame 0, to the chip, frame 19.
  ZELMORA_REFERENCE(QQuickItem, spriteSheet)
  ZELMORA_PROPERTY(int, currentFrame, CurrentFrame, 0)
  ZELMORA_REFERENCES(QQuickItem, shineStripes)
  ZELMORA_REFERENCE(QQuickItem, shineParticles)
  ZELMORA_REFERENCE(QQuickItem, shineGlow)

 public:
  /// Starts the loop afresh. It ends with the component.
  void DoFlipSequence();

 private:
  void ShowOnly(const QQuickItem* figure);
  void BeginShine();
  Sequence Shine();
  Sequence Leap();
  Sequence Spin();
  Sequence Drop();
  Sequence CrossFade();

  Tween _sequence;
};

}  // namespace zelmora::shop
