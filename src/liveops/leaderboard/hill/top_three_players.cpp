/*
 * Fills the three podium steps and runs the countdown under them. UpdatePlayersView pairs each
 * step with a user by position and with a prize by rank, and Show copies both into the step's
 * properties. SetTimer keeps the end date and starts CountDown while the widget is active;
 * OnEnable passes the kept date in again and OnDisable cancels the run.
 */
#include "liveops/leaderboard/hill/top_three_players.h"

#include <algorithm>
#include <chrono>

#include "core/time/time_handler.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "session/levels/level_config_handlers.h"
#include "table/card/player_card_info_dialog.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::liveops {

void PodiumPlace::Show(const records::LeaderBoardUser* user, const records::LeaderBoardPrizeViewModel* prize,
                       bool withTrophy) {
  // The prize is set before the check for a user, so a step that nobody holds still shows what its
  // rank would win.
  SetPrize(prize && !prize->Prizes.empty() ? localization::GroupedNumber(prize->Prizes.front().Data) : QString());
  SetWithTrophy(withTrophy);
  SetTaken(user != nullptr);
  // The score and avatar keep their last values here; only Taken tells that the step is empty.
  if (!user) return;
  SetScore(localization::GroupedNumber(withTrophy ? user->Trophy : user->Value));
  _avatarView->Init(user->AvatarId, ui::ShownName(user->Name, user->UserId), table::LevelTitleOf(user->XpAmoumt),
                    session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(user->Trophy));
}

void TopThreePlayers::UpdatePlayersView(std::span<const records::LeaderBoardUser> best,
                                        std::span<const records::LeaderBoardPrizeViewModel> prizes, bool withTrophy) {
  for (int index = 0; PodiumPlace * place : _players) {
    const auto* user = index < std::ssize(best) ? &best[static_cast<std::size_t>(index)] : nullptr;
    // Ranks count from 1 and the span from 0: the first step takes best[0] and the prize for rank
    // 1. With two users the third step gets a null user.
    const int rank = ++index;
    place->Show(user, core::Extensions::FindBy(prizes, rank, &records::LeaderBoardPrizeViewModel::ForRank), withTrophy);
  }
}

void TopThreePlayers::SetTimer(std::optional<DateTime> endDate) {
  // The date is kept even while inactive, since OnEnable hands it back to this method.
  _endDate = endDate;
  if (!IsActive()) return;
  // The old run must end before a new one starts, or two countdowns would write to the same text.
  CancelPreviousInitOperation();
  _timerSection->setVisible(endDate.has_value());
  if (endDate) CountDown(*endDate, InitToken());
}

Task<> TopThreePlayers::CountDown(DateTime end, CancellationToken cancel) {
  TimeSpan remaining = end - core::TimeHandler::UtcNow();
  // Whole days are rounded down, so 47 hours show as 1. The run then ends without dispatching
  // OnTimerFinished.
  if (const auto days = std::chrono::floor<std::chrono::days>(remaining).count(); days >= 1) {
    co_return _timerText->SetText(
        Format(u"{0} {1}", days,
               localization::GameLocalization::Translate(localization::LocalizationKeys::Page_ChestReward::Day)));
  }
  while (remaining > 0s) {
    // Taken afresh from the clock on each pass, so delays longer than a second add up to no error.
    remaining = end - core::TimeHandler::UtcNow();
    ShowRemaining(remaining);
    co_await Delay(1s, cancel);
  }
  co_await Delay(1s, cancel);
  ShowRemaining({});
  OnTimerFinished.Dispatch();
}

void TopThreePlayers::ShowRemaining(TimeSpan remaining) {
  // The last pass of the loop can find the end already behind it; the clamp then shows 00:00:00 in
  // place of a negative time. 3725 seconds give 01:02:05.
  const std::chrono::hh_mm_ss time(std::max(remaining, TimeSpan()));
  _timerText->SetText(
      Format(u"{0:D2}:{1:D2}:{2:D2}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}

}  // namespace zelmora::liveops
