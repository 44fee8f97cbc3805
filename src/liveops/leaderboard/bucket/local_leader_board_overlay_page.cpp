/*
 * Fills the event bucket's page from the state checker. GetLeaderboard makes the checker fetch and
 * takes the board from its record, and OnInitializeLeaderboard then sets the texts, follows state
 * changes and applies the current state. A started bucket offers no prize, an ended one leads to
 * ShowResult, and an expiry or a claim asks for the page to be hidden.
 */
#include "liveops/leaderboard/bucket/local_leader_board_overlay_page.h"

#include <stdexcept>

namespace zelmora::liveops {
namespace {

constexpr auto InfoKey = "Page/Bucket/Info"_L1;
constexpr auto EndAtKey = "Page/Bucket/EndAt"_L1;
constexpr auto ExpireAtKey = "Page/Bucket/ExpireAt"_L1;

}  // namespace

using records::BucketStateDto;

void LocalLeaderBoardOverlayPage::Init(LocalLeaderboardStateChecker& checker) {
  _checker = &checker;
  // The event brings only later texts, so the last one is taken over here.
  _timeText->SetText(checker.TimerText());
  checker.LocalLeaderboardTimerUpdateEvent.Subscribe(this, [this](const QString& text) { _timeText->SetText(text); });
  checker.OnRewardClaimed.Subscribe(this, &LocalLeaderBoardOverlayPage::LocalLeaderboardExpired);
}

Task<records::HokmLeaderboard> LocalLeaderBoardOverlayPage::GetLeaderboard(CancellationToken cancel) {
  const bool isFetched = co_await WithCancellation(_checker->GetLocalLeaderboard(), cancel);
  if (!isFetched) throw std::runtime_error("The bucket could not be fetched.");
  // A successful fetch may still hold no board, which gives an empty one instead of an error.
  co_return _checker->LLBDto().HokmLeaderboard.value_or(records::HokmLeaderboard());
}

void LocalLeaderBoardOverlayPage::OnInitializeLeaderboard() {
  _prizeHandler->ShowFirstPrize(Leaderboard());
  _infoText->SetTextWithValueByKey(InfoKey, _checker->BucketDto().MaxCapacity);
  // Keeps a repeated initialization from adding a second subscription.
  _checker->StateChangedEvent.Unsubscribe(this);
  _checker->StateChangedEvent.Subscribe(this, &LocalLeaderBoardOverlayPage::LeaderboardStateCheck);
  LeaderboardStateCheck(_checker->CurrentState());
}

void LocalLeaderBoardOverlayPage::LeaderboardStateCheck(BucketStateDto state) {
  switch (state) {
    case BucketStateDto::started:
      _stateText->SetTextByKey(EndAtKey);
      _prizeHandler->OfferPrize(std::nullopt);
      break;
    case BucketStateDto::ended:
      ShowResult();
      break;
    case BucketStateDto::expired:
      LocalLeaderboardExpired();
      break;
    default:
      break;
  }
}

Task<> LocalLeaderBoardOverlayPage::ShowResult() {
  // A push changes only the state in the checker's record, so the prize has to be fetched. If the
  // state is still ended, the checker dispatches nothing and this is not started again.
  co_await _checker->GetLocalLeaderboard();
  // A failed fetch leaves a blank record, whose prize of no coins would stand in for the real one.
  if (_checker->CurrentState() != BucketStateDto::ended) co_return;
  _stateText->SetTextByKey(ExpireAtKey);
  _prizeHandler->OfferPrize(_checker->LLBDto().LeaderboardErnedPrizes);
}

void LocalLeaderBoardOverlayPage::LocalLeaderboardExpired() {
  if (IsActive()) RequestHidePage();
}

}  // namespace zelmora::liveops
