/*
 * Passes a king-of-the-hill event on to the podium and dims the view by its state. SetData applies
 * the state first, then the players and the timer. The player's own win count arrives separately,
 * through SetLocalPlayerViewData.
 */
#include "liveops/leaderboard/hill/king_of_the_hill_view.h"

#include <stdexcept>

#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::liveops {

void KingOfTheHillView::SetData(const std::optional<records::KOTHEventMetaVM>& eventData) {
  if (!eventData) return;
  SetState(eventData->EventState);
  UpdateUI(eventData->LeaderboardSate);
}

void KingOfTheHillView::UpdateUI(const std::optional<records::HokmLeaderboard>& leaderboard) {
  // A missing board is passed on as an empty one, and the timer then gets no end time.
  ShowLeaderboardData(leaderboard.value_or(records::HokmLeaderboard()), false);
  _topThreePlayers->SetTimer(leaderboard ? std::optional(leaderboard->NextReset) : std::nullopt);
}

void KingOfTheHillView::SetState(records::KOTHEventState eventDataEventState) {
  // Tested first, because an undefined code would otherwise differ from KingWinTime and simply dim
  // the view.
  if (!IsDefined(eventDataEventState)) throw std::invalid_argument("eventDataEventState");
  SetDim(eventDataEventState != records::KOTHEventState::KingWinTime);
}

void KingOfTheHillView::SetDim(bool isDim) {
  _topThreePlayers->SetDim(isDim);
  _topThreePlayers->SetTimerStaticText(isDim ? localization::LocalizationKeys::Page_Home_Table::CooldownTimer
                                             : localization::LocalizationKeys::Page_Home_Table::ActiveTimer);
  SetLocalPlayerActive(!isDim);
  for (ui::DimObject* object : _objectsToDim) object->SetDim(isDim);
}

void KingOfTheHillView::ShowLeaderboardData(const records::HokmLeaderboard& leaderboard, bool isTrophyBase) {
  _topThreePlayers->UpdatePlayersView(leaderboard.TopUsers, leaderboard.Prize, isTrophyBase);
}

void KingOfTheHillView::SetLocalPlayerViewData(const std::optional<records::LeaderBoardUser>& currentUser) {
  // Without a user or an id, the count shown before stays.
  if (currentUser && !currentUser->UserId.isEmpty())
    _currentPlayerWinCount->SetText(localization::GroupedNumber(currentUser->Value));
}

}  // namespace zelmora::liveops
