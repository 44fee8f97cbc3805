/*
 * Draws one leaderboard row from its data. The list hands entries to SetData, which unwraps them
 * for Show; Show can also be called directly with a row. ShowUser remembers the user's id, which
 * OnPointerClicked later sends out with the place for the profile button.
 */
#include "liveops/leaderboard/rows/leaderboard_view_model.h"

#include "liveops/leaderboard/rows/league_badge.h"
#include "localization/numbers/number_texts.h"
#include "session/levels/current_level_calculator.h"
#include "session/levels/level_config_handlers.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::liveops {

void LeaderboardViewModel::Init(session::Wallet& wallet, session::LeaguesIconContainer& leagueIcons) {
  _wallet = &wallet;
  _leagueIcons = &leagueIcons;
  _tapArea->OnButtonClicked.Subscribe(this, &LeaderboardViewModel::OnPointerClicked);
}

void LeaderboardViewModel::SetData(std::shared_ptr<ui::IListScrollData> data) {
  // The row must be read before the pointer is moved on to the base class. An entry of another
  // type makes the cast throw std::bad_cast.
  Show(dynamic_cast<const LeaderboardListEntry&>(*data).Row);
  ListScrollView::SetData(std::move(data));
}

void LeaderboardViewModel::Show(const LeaderboardViewData& row) {
  // Ranks 1 to 3 give that medal, and rank 4 or a filler copy gives 0.
  const bool hasMedal = !row.IsFakeUser && row.Rank >= 1 && row.Rank <= MedalCount;
  SetMedal(hasMedal ? static_cast<int>(row.Rank) : 0);
  SetIsLocalPlayer(row.IsLocalPlayer);
  _rankText->SetText(row.Rank);
  ShowUser(row.User);
  // Every row carries the badge of the signed-in player's league; the row's own league is the avatar's frame.
  const auto league = CurrentLeague(*_wallet);
  _leagueImage->SetImage(league ? LeagueBadge(*league, *_leagueIcons) : QString());
}

void LeaderboardViewModel::ShowUser(const records::LeaderBoardUser& user) {
  // When no level title is found for the XP, the avatar shows level 1.
  const auto level = session::CurrentLevelCalculator::FindLevelTitleBasedOnAmount(
      session::XpLevelConfigHandler::XpLevelsConfig(), user.XpAmoumt);
  _userId = user.UserId;
  _avatarView->Init(user.AvatarId, ui::ShownName(user.Name, user.UserId), level.value_or(u"1"_s),
                    session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(user.Trophy));
  _trophyText->SetText(localization::GroupedNumber(user.Trophy));
}

void LeaderboardViewModel::OnPointerClicked() {
  // The player's own row sends nothing, nor does a row without a user id. A filler row carries the
  // copied player's id, so a tap on it sends that one.
  if (!IsLocalPlayer() && !_userId.isEmpty()) OtherPlayerTapped.Dispatch(_showProfilePlace, _userId);
}

}  // namespace zelmora::liveops
