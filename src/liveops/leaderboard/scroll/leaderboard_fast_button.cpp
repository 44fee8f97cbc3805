#include "liveops/leaderboard/scroll/leaderboard_fast_button.h"

namespace zelmora::liveops {
namespace {

constexpr Duration FastButtonStay = 2s;

}  // namespace

void LeaderboardFastButton::componentComplete() {
  OnButtonClicked.Subscribe(this, [this] { _scrollHandler->OnButtonClicked(_direction); });
  _scrollHandler->ScrollingEvent.Subscribe(this, &LeaderboardFastButton::OnScrolling);
  _scrollHandler->ScrollToPlayerEvent.Subscribe(this, &LeaderboardFastButton::OnRested);
  CustomButton::componentComplete();
}

void LeaderboardFastButton::OnScrolling() {
  if (_scrollHandler->HasFastTravelledToPlayer()) return OnRested();
  SetOffered(true);
  _rest = Clock::Current().After(FastButtonStay, [this] { OnRested(); });
}

// At the player's row below the top list, the top button is the only way back.
void LeaderboardFastButton::OnRested() {
  SetOffered(_scrollHandler->HasFastTravelledToPlayer() && _direction == LeaderboardFastScrollHandler::Direction::Top);
}

}  // namespace zelmora::liveops
