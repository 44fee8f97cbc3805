#pragma once

#include "platform/tween/tween.h"
#include "records/match_result.h"
#include "ui/text/custom_text.h"

namespace zelmora::table {

/// The row of one feat, whose trophy flies into the trophy counter. Its template is `BonusRow`.
class BonusAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleRewardText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, descriptionRewardText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleRewardAmountText)
  ZELMORA_REFERENCE(QQuickItem, trophy)
  /// Where the trophy flies to.
  ZELMORA_REFERENCE(QQuickItem, target)
  /// Shown from the trophy's take-off on.
  ZELMORA_REFERENCES(QQuickItem, effects)

 public:
  /// The trophy has arrived, with the bonus that it is worth.
  Event<int> RewardTransformHit;

  void Describe(const records::TrophyAction& action);
  Tween DoToastSequence(int value);
  Tween DoCoinsSequence();
  Tween DoMoveToTargetSequence();

 protected:
  void Awake() override;

 private:
  void ShowEffects(bool show);

  int _value = 0;
};

}  // namespace zelmora::table
