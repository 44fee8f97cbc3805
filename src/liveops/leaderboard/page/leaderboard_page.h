#pragma once

#include "platform/async/event.h"
#include "records/leaderboard.h"

namespace zelmora::liveops {

/// A leaderboard page as its rows, its profile button and its scrolling aids see it.
class ILeaderboardPage {
 public:
  virtual ~ILeaderboardPage() = default;

  /// The signed-in player's own entry, if the board has one.
  [[nodiscard]] virtual const records::LeaderBoardUser* LocalUserInLeaderboard() const = 0;
  [[nodiscard]] virtual bool IsScrolling() const = 0;

  /// The player has begun to move the list.
  Event<> ScrolledEvent;
  /// A fast scroll to the top or the bottom starts.
  Event<> FastTravellEvent;
  Event<> FastScrollToLocalPlayerEvent;
  Event<> LeaderboardHideEvent;
};

}  // namespace zelmora::liveops
