/*
 * Builds one rung for each league in the trophy table and refreshes all of them each time the page
 * opens. The rung of the player's current league is marked, and SetCurrentLeague fills the head of
 * the page from that same league. Rungs are kept between openings and only added when the table
 * has more leagues than before.
 */
#include "liveops/leaderboard/league/league_overlay_page.h"

#include "liveops/leaderboard/rows/league_badge.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/scene/templates.h"
#include "platform/tween/transform.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::liveops {

void LeagueOverlayPage::OpenTab(int tabNumber, ui::IPageData pageData) {
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  const auto& leagues = session::TrophyLevelConfigHandler::TrophyLevelsConfig();
  while (_leagueItems.size() < leagues.size()) {
    _leagueItems.push_back(Instantiate<LeagueTierView>(u"LeagueRung"_s, _leagueItemsParent));
    // The ladder is climbed: each league stands over the one before.
    Transform(_leagueItems.back()).SendToBack();
  }

  const auto current = CurrentLeague(*_wallet);
  for (auto item = _leagueItems.begin(); const auto& league : leagues) {
    // Rungs and leagues are walked in step. The loop above has made at least as many rungs as
    // leagues, so the iterator stays in range.
    LeagueTierView& rung = **item++;
    rung.SetCurrent(current && current->id == league.id);
    rung.SetBadge(LeagueBadge(league, *_leagueIcons));
    // Setup is given the mark set just above, so SetCurrent has to come first.
    rung.Setup(league, rung.Current());
  }
  if (current) SetCurrentLeague(*current);
}

void LeagueOverlayPage::SetCurrentLeague(const records::LevelDTO& league) {
  _leagueImage->SetImage(LeagueBadge(league, *_leagueIcons));
  // A win amount of 30 reads +30; the loss below is shown just as its entry has it, with no sign
  // added.
  _winTrophyText->SetText(QString(u'+' + LeagueMeta(league, records::LevelMetaType::WinAmount)));
  _loseTrophyText->SetText(LeagueMeta(league, records::LevelMetaType::LoseAmount));
  _leagueTitleText->SetTextWithValueByKey(localization::LocalizationKeys::Page_League::CurrentLeagueTtitle,
                                          localization::GameLocalization::Translate(league.title));
}

}  // namespace zelmora::liveops
