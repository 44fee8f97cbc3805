#pragma once

#include "shop/badges/badge_animators.h"

namespace zelmora::shop {

/// An unlocked avatar, card pack or room. It starts grey behind a lock. Its template is `UnlockableItemView`.
class UnlockableItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::LockShatterAnimator, lockShatterAnimator)
  ZELMORA_PROPERTY(QString, sprite, Sprite)
  /// The localization key of its name; empty when it goes by its picture alone.
  ZELMORA_PROPERTY(QString, name, Name)
  ZELMORA_PROPERTY(bool, gray, Gray, true)

 public:
  /// The lock breaks after `delay`, and the colour comes after a second whatever the delay.
  void SetImage(const QString& sprite, TweenTime delay) {
    SetSprite(sprite);
    _lockShatterAnimator->Shatter(delay);
    DelayedCall(this, 1s, [this] { SetGray(false); });
  }
};

}  // namespace zelmora::shop
