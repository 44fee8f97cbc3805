#pragma once

#include "table/rewards/bonus_preview.h"
#include "table/rewards/pop_reward.h"

namespace zelmora::table {

/// The panel of the end-of-match dialog, which unfolds by itself: frame, ribbon, gains, and then the bonuses.
class EndgameAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, panelFrame)
  ZELMORA_REFERENCES(zelmora::table::PopReward, popRewards)
  ZELMORA_REFERENCE(QQuickItem, ribbon)
  ZELMORA_REFERENCE(QQuickItem, subRibbon)
  ZELMORA_REFERENCE(zelmora::table::BonusPreview, bonusPreview)
  /// Holds the sub-ribbon and the bonus preview.
  ZELMORA_REFERENCE(QQuickItem, titleRewardsBox)
  /// The frame has begun to grow: the template brings in the emblem, the heading and the button with it, so that the
  /// frame never shows as an empty card.
  ZELMORA_PROPERTY(bool, opened, Opened, false)

 public:
  void InitTitleRewardsPanel(std::vector<int> values, int baseValue);
  void DisableSubPanel();

 protected:
  void Awake() override { setOpacity(0); }
  void Start() override { Unfold(); }

 private:
  Task<> Unfold();

  bool _hasTitleRewards = false;
};

}  // namespace zelmora::table
