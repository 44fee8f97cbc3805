#pragma once

#include "platform/tween/tween.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// A reward's icon whose amount counts up in a burst of light. Its template is `RewardCounter`.
class AnimatedRewardView : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, rewardIconImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rewardAmountText)
  ZELMORA_REFERENCE(QQuickItem, iconGlowImage)
  ZELMORA_REFERENCES(QQuickItem, particles)

 public:
  [[nodiscard]] int CurrentAmount() const { return _currentAmount; }
  /// For a fresh start; it shows at once.
  void SetCurrentAmount(int amount);
  void SetIcon(const QString& picture) { _rewardIconImage->SetImage(picture); }

  /// Counts up by `value`.
  Tween DoNumberSequence(int value);
  Tween DoGlowSequence();
  /// An index without an effect shows none.
  void ShowFX(int index);
  void Reset();

 private:
  void ShowAmount(int amount);

  int _currentAmount = 0;
  Tween _sequence;
  Tween _glowSequence;
};

}  // namespace zelmora::ui
