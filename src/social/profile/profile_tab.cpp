/*
 * Fills the statistics tab from the wallet, the stored user and the level tables, without a call
 * to the server. Show runs the parts one after another, and none of them needs the result of
 * another.
 */
#include "social/profile/profile_tab.h"

#include <algorithm>

#include "localization/numbers/number_texts.h"
#include "platform/text/format.h"
#include "session/levels/level_config_handlers.h"
#include "social/profile/own_avatar.h"

namespace zelmora::social {

using session::CurrencyType;

void ProfileTab::Show() {
  TabInPage::Show();
  ShowLeague();
  ShowBalances();
  ShowRecord();
  ShowOwnAvatar(*_avatarView, *_initData);
}

// Whatever the tables lack keeps the template's look.
void ProfileTab::ShowLeague() {
  const auto league =
      session::TrophyLevelConfigHandler::GetTrophyLevelBaseOnTrophy(_wallet->Balance(CurrencyType::Trophy));
  if (!league) return;
  // The title is set before the badge is looked up, so a league without an asset entry or a known
  // badge still gets its name.
  _leagueInfoPodium->SetInfoWithKey(league->title);
  const auto asset = std::ranges::find(league->Lvl_meta_casted, records::LevelMetaType::Asset, &records::LvlMeta::Type);
  if (asset == league->Lvl_meta_casted.end()) return;
  if (const auto* badge = _leaguesIconContainer->GetLeagueData(asset->Amount)) _leagueInfoPodium->SetIcon(badge->Icon);
}

void ProfileTab::ShowBalances() {
  const auto& level = _wallet->XpLevel();
  const int chipCap = session::XpLevelConfigHandler::GetShownChipCap(level.LevelId);
  // A user without a trophy amount is shown with 0.
  _trophyInfoPodium->SetInfo(
      localization::GroupedNumber(_initData->User()->UserTrophyLevelInfo.UserCurrentAmount.value_or(0)));
  _levelInfoPodium->SetInfo(level.LevelTitle);
  _coinsAmount->SetText(localization::GroupedNumber(_wallet->Balance(CurrencyType::Coin)));
  // The chips are shown against the cap for the current level, so both numbers go into one text.
  _chipAmount->SetText(localization::OutOf(localization::GroupedNumber(_wallet->Balance(CurrencyType::Chip)),
                                           localization::GroupedNumber(chipCap)));
}

void ProfileTab::ShowRecord() {
  const auto user = _initData->User();
  // One operand is widened before the addition, so the sum is made in 64 bits: 2,000,000,000 wins
  // and as many losses give 4,000,000,000, too much for a 32-bit int.
  _totalGames->SetText(std::int64_t{user->wins} + user->loses);
  _wins->SetText(user->wins);
  _loses->SetText(user->loses);
}

}  // namespace zelmora::social
