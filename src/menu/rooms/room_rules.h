#pragma once

// What a room asks of a player and what it offers.

#include <vector>

#include "core/signals/play_request.h"
#include "records/user.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::menu {

/// Whether a room's card shows a lock.
struct RoomLock {
  bool IsLocked = false;
  /// 0 unless it is the level that is lacking.
  int RequiredLevel = 0;
};

/// An amount that the server left out locks nothing, and a requirement of an unknown kind ends the test.
[[nodiscard]] RoomLock TestRoomLock(const std::vector<records::EntryMetaVM>& requirements,
                                    const records::UserLevelViewModel& xpLevel,
                                    const records::UserLevelViewModel& trophyLevel);

namespace RankedUnlockHelper {

/// Stricter than a card's lock: a missing amount counts as 0, and a requirement of an unknown kind is skipped.
[[nodiscard]] bool MeetsRequirements(const std::vector<records::EntryMetaVM>& requirements,
                                     const records::UserLevelViewModel& xpLevel,
                                     const records::UserLevelViewModel& trophyLevel);
/// Whether the player may enter the first ranked online room, if there is one.
[[nodiscard]] bool IsRankedUnlocked(const session::InitDataStore& initData, const session::Wallet& wallet);

}  // namespace RankedUnlockHelper

/// The rooms of one kind in their display order.
[[nodiscard]] std::vector<records::RoomsDTO> RoomsForSession(std::vector<records::RoomsDTO> rooms,
                                                             core::SessionKind kind);

/// The first amount of that type among a level's facts; 0 when it is missing or no number.
[[nodiscard]] int LevelAmount(const records::UserLevelViewModel& level, records::LevelMetaType type);

/// The first amount of that type in a prize; none when it is missing or no number.
[[nodiscard]] std::optional<int> PrizeAmount(const std::vector<records::PrizeMetaViewModel>& prize,
                                             records::PrizeMetaTypes type);

/// What the winners of a match in a room get.
struct RoomRewards {
  int Coins = 0;
  int Chips = 0;
  int Xp = 0;
  int Trophies = 0;

  bool operator==(const RoomRewards&) const = default;
};

[[nodiscard]] RoomRewards RewardsOf(const records::RoomsDTO& room, int winTrophyInLeague);

}  // namespace zelmora::menu
