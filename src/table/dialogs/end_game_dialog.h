#pragma once

#include "records/match_result.h"
#include "table/dialogs/farewell_dialogs.h"
#include "table/rewards/endgame_animator.h"

namespace zelmora::table {

struct EndGameShowData {
  bool IsWin = false;
  /// The gains, which may be negative.
  int CoinAmount = 0;
  int TrophyAmount = 0;
  int XpAmount = 0;
  int ChipAmount = 0;
  std::optional<records::EndGameTrophyData> EndGameTrophyData;
  /// Runs before the dialog closes.
  std::function<void()> OnClose;
  /// Go Fish's result shows the sea's emblem in place of the suits of Hokm.
  bool IsGoFish = false;
};

/// The result of a match with its gains and the feats that earned bonus trophies.
class EndGameDialog : public FarewellDialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, isWin, IsWin, false)
  ZELMORA_PROPERTY(bool, isGoFish, IsGoFish, false)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rewardsTitle)
  ZELMORA_REFERENCE(zelmora::table::PopReward, coinInfo)
  ZELMORA_REFERENCE(zelmora::table::PopReward, trophyInfo)
  ZELMORA_REFERENCE(zelmora::table::PopReward, xpInfo)
  ZELMORA_REFERENCE(zelmora::table::PopReward, chipInfo)
  ZELMORA_REFERENCES(zelmora::table::BonusAnimator, titleRewardViews)
  ZELMORA_REFERENCE(zelmora::table::EndgameAnimator, endgameAnimator)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::EndGame; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void ShowTrophies(const EndGameShowData& result);
  void SetEndGameTrophies(const records::EndGameTrophyData& trophies);
};

}  // namespace zelmora::table
