/*
 * Finds the player's league from the wallet's trophies and reads a league's metadata. LeagueBadge
 * chains two lookups: the Asset entry names the icon, and the container turns that name into a
 * picture.
 */
#include "liveops/leaderboard/rows/league_badge.h"

#include "core/util/extensions.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::liveops {

std::optional<records::LevelDTO> CurrentLeague(const session::Wallet& wallet) {
  return session::TrophyLevelConfigHandler::GetTrophyLevelBaseOnTrophy(wallet.Balance(session::CurrencyType::Trophy));
}

QString LeagueMeta(const records::LevelDTO& league, records::LevelMetaType type) {
  const auto* entry = core::Extensions::FindBy(league.Lvl_meta_casted, type, &records::LvlMeta::Type);
  return entry ? entry->Amount : QString();
}

QString LeagueBadge(const records::LevelDTO& league, const session::LeaguesIconContainer& icons) {
  const auto* badge = icons.GetLeagueData(LeagueMeta(league, records::LevelMetaType::Asset));
  return badge ? badge->Icon : QString();
}

}  // namespace zelmora::liveops
