/*
 * Puts the name of the player's current league into the tab's title and opens the league
 * leaderboard from the tab button, passing the button's number as the tab.
 */
#include "liveops/leaderboard/league/league_tabs.h"

#include "liveops/leaderboard/rows/league_badge.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"

namespace zelmora::liveops {

void LeaderboardLeagueTab::OnEnable() {
  const auto league = CurrentLeague(*_wallet);
  // Without a league the title keeps its earlier text.
  if (!league) return;
  _titleText->SetTextWithValueByKey(localization::LocalizationKeys::Page_Leaderboard::CurrentLeagueTtitle,
                                    localization::GameLocalization::Translate(league->title));
}

void LeaderboardTabButton::ButtonClicked() {
  _pagesManager->ShowOverlayPage(ui::OverlayPageType::LeagueLeaderBoard, Number());
}

}  // namespace zelmora::liveops
