#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "standin/room/card.h"

namespace zelmora::standin {

/// The pauses between commands. The client queues nothing, so each must outlast what its default timings show.
struct TablePace {
  using Pause = std::chrono::milliseconds;

  /// The seats appear 2 s after Init, and the table's intro runs for 2.6 s.
  Pause HokmAfterInit{3000};
  /// Up to four cards of the pick, 1 s until they return, and the crown.
  Pause HokmAfterFirstHakem{3000};
  Pause HokmAfterHakem{1500};
  /// Four batches of 200 ms, then 750 ms until the trump dialog opens.
  Pause HokmFirstDeal{1550};
  Pause HokmBotCall{2000};
  /// About 3.7 s of announcement, the hand folding away, eight batches of 200 ms and the fan opening again.
  Pause HokmSecondDeal{6500};
  Pause HokmBotPlay{900};
  Pause HokmAfterFourthCard{1000};
  /// The trick's flight to its counter.
  Pause HokmAfterLastTrick{1200};
  /// 2 s of revealed cards in a ranked room, then the banner.
  Pause HokmAfterHand{4500};
  Pause HokmAfterLastHand{1000};

  /// The table's intro and the pile being laid out.
  Pause GoFishAfterStart{3000};
  Pause GoFishBotAsk{1200};
  Pause GoFishAfterAsk{1500};
  Pause GoFishAfterRefusal{1000};
  Pause GoFishAfterHandOver{3000};
  /// Time to take the card from the pile by hand.
  Pause GoFishAfterDraw{5000};
  Pause GoFishAfterSet{3000};

  /// Added to a person's time, for a move made in the timer's last moment.
  Pause Grace{1000};
};

/// What a tester fixes in place of chance and of the lobby room's settings. Seats count from 0;
/// in Hokm {0,0} is 0, {0,1} is 1, {1,0} is 2 and {1,1} is 3.
struct TableScript {
  /// The first Hakem, or who asks first in Go Fish.
  std::optional<int> FirstSeat;
  /// One for each hand; later hands are left to chance. The first five cards of a Hokm hand are its first deal.
  std::vector<Deal> Deals;

  /// The trump code that bots call.
  std::optional<int> Trump;
  std::optional<int> TricksPerRound;
  std::optional<int> HandPerMatch;
  std::array<int, 2> StartScores{};
  /// Go Fish ends after this many sets.
  int SetsPerMatch = 13;

  /// The people's moves are made for them, at a bot's pace.
  bool Autoplay = false;
  /// Turns in a row that a connected person may let run out; 0 for any number.
  int MissedTurnsBeforeKick = 3;
  /// So many of the next state hashes are wrong.
  int WrongHashes = 0;
  TablePace Pace;
};

}  // namespace zelmora::standin
