/*
 * Fills the result dialog from its `EndGameShowData`. Coins, chips and experience each go through
 * `ShowGain`, while trophies take a path of their own, since bonus actions bring in the animated
 * sub-panel.
 */
#include "table/dialogs/end_game_dialog.h"

#include "core/util/extensions.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::table {
namespace {

void ShowGain(PopReward& entry, int amount, const QString& lead) {
  // A gain of zero hides its entry, though the text is still set.
  entry.SetActive(amount != 0);
  entry.SetText(lead + core::Extensions::GetSign(amount, false) + localization::GroupedNumber(amount));
}

}  // namespace

Task<> EndGameDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& result = RequireData<EndGameShowData>();
  SetCloseAction(result.OnClose);
  SetIsWin(result.IsWin);
  SetIsGoFish(result.IsGoFish);
  _rewardsTitle->SetTextByKey(result.IsWin ? localization::LocalizationKeys::Dialog_EndGame::WinRewardTitle
                                           : localization::LocalizationKeys::Dialog_EndGame::LoseRewardTitle);
  ShowGain(*_coinInfo, result.CoinAmount, u" "_s);
  ShowGain(*_chipInfo, result.ChipAmount, u" "_s);
  ShowGain(*_xpInfo, result.XpAmount, {});
  ShowTrophies(result);
}

void EndGameDialog::ShowTrophies(const EndGameShowData& result) {
  const auto& trophies = result.EndGameTrophyData;
  const QString sign = core::Extensions::GetSign(result.TrophyAmount, false);
  // Visibility follows `MatchAbsoluteTrophy` alone: without trophy data the entry is hidden,
  // whatever `TrophyAmount` says.
  _trophyInfo->SetActive(trophies && trophies->MatchAbsoluteTrophy != 0);
  if (trophies && !trophies->TrophyActions.empty()) {
    SetEndGameTrophies(*trophies);
    // The sign comes from the total and the figure from `DefaultTrophy`, whose own sign is
    // dropped. Widening first keeps `std::abs` from overflowing on the lowest int.
    _trophyInfo->SetText(sign + localization::GroupedNumber(std::abs(qint64{trophies->DefaultTrophy})));
  } else {
    _endgameAnimator->DisableSubPanel();
    _trophyInfo->SetText(sign + localization::GroupedNumber(result.TrophyAmount));
  }
}

void EndGameDialog::SetEndGameTrophies(const records::EndGameTrophyData& trophies) {
  std::vector<int> values;
  for (const records::TrophyAction& action : trophies.TrophyActions) {
    // The number of values gathered so far is the row's index. An action without a row goes
    // undescribed, yet its value still reaches the animator.
    if (BonusAnimator* row = _titleRewardViews.value(std::ssize(values))) row->Describe(action);
    values.push_back(action.TrophyValue);
  }
  _endgameAnimator->InitTitleRewardsPanel(std::move(values), trophies.DefaultTrophy);
}

}  // namespace zelmora::table
