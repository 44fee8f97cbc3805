#pragma once

#include "platform/particles/particles.h"
#include "table/rewards/bonus_animator.h"
#include "ui/rewards/animated_reward_view.h"

namespace zelmora::table {

/// Plays up to three feats one after another and counts their trophies onto the match's own.
class BonusPreview : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::table::BonusAnimator, bonuses)
  /// One less than the bonuses.
  ZELMORA_REFERENCES(QQuickItem, separators)
  ZELMORA_REFERENCE(zelmora::ui::AnimatedRewardView, trophyCounter)
  ZELMORA_REFERENCE(zelmora::platform::Particles, trophyParticles)
  ZELMORA_REFERENCE(QQuickItem, shadow)
  ZELMORA_REFERENCE(QQuickItem, glow)

 public:
  /// Shows a row for each value that has one.
  void InitTrophyValues(std::vector<int> values, int baseValue);
  /// Everything must be in its final place by now.
  void DoToastPreview();

 protected:
  void Awake() override;

 private:
  void Bonus_OnRewardTransformHit(int value);

  std::vector<int> _values;
  int _hitCount = 0;
  Sequence _preview;
};

}  // namespace zelmora::table
