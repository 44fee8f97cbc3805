/*
 * Turns the wallet's trophy balance into a league index and fills the page head from the table
 * entries at that index and the one after it. Init must have supplied the wallet and the icons
 * before SetInfo runs. Nothing here listens to the wallet, so a changed balance shows only after
 * another SetInfo.
 */
#include "liveops/leaderboard/league/leaderboard_page_info_handler.h"

#include "core/util/extensions.h"
#include "liveops/leaderboard/rows/league_badge.h"
#include "localization/numbers/number_texts.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::liveops {

void LeaderboardPageInfoHandler::Init(session::Wallet& wallet, session::LeaguesIconContainer& leagueIcons) {
  _wallet = &wallet;
  _leagueIcons = &leagueIcons;
}

void LeaderboardPageInfoHandler::SetInfo() {
  namespace leagues = session::TrophyLevelConfigHandler;
  const auto leagueAt = [](int index) {
    // Matches on level_index, not on the position in the table.
    return core::Extensions::FindBy(leagues::TrophyLevelsConfig(), index, &records::LevelDTO::level_index);
  };
  const int index = leagues::GetLeagueLevelIndexBasedOnTrophy(_wallet->Balance(session::CurrencyType::Trophy));

  if (const auto* current = leagueAt(index)) {
    _leagueImage->SetImage(LeagueBadge(*current, *_leagueIcons));
    _leagueText->SetTextByKey(current->title);
    _leagueRangeText->SetTextWithValue(u"{0}-{1}"_s, FormatArgs{localization::GroupedNumber(current->from_amount),
                                                                localization::GroupedNumber(current->to_amount)});
  }

  const auto* next = leagueAt(index + 1);
  SetHasNextLeague(next != nullptr);
  // The last league has no entry at index + 1. The next league's text and image then keep their
  // old content, and HasNextLeague is what tells the view.
  if (!next) return;
  _nextLeagueText->SetTextByKey(next->title);
  _nextLeagueImage->SetImage(LeagueBadge(*next, *_leagueIcons));
}

}  // namespace zelmora::liveops
