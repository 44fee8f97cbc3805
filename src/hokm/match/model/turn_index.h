#pragma once

#include <array>

#include "hokm/match/model/player_address.h"

namespace zelmora::hokm {

/// Whose turn it is. The seats are numbered {0,0} = 0, {0,1} = 1, {1,0} = 2 and {1,1} = 3.
class TurnIndex {
 public:
  constexpr explicit TurnIndex(int teamCount = TeamCount, int memberCount = MembersPerTeam)
      : _teamCount(teamCount), _memberCount(memberCount) {}

  constexpr int Index() const { return _index; }
  constexpr PlayerAddress Address() const { return {_index / _memberCount, _index % _memberCount}; }
  constexpr void Set(int index) { _index = index; }
  constexpr void Set(PlayerAddress address) { _index = GetTurnIndex(address); }
  constexpr int GetTurnIndex(PlayerAddress address) const {
    return address.PlayerIndex + _teamCount * address.TeamIndex;
  }

  /// The next seat in the direction of play: {0,0}, {1,1}, {0,1}, {1,0}. Throws `std::out_of_range` outside 0 to 3.
  static constexpr int ChangeCounterClockWise(int index) {
    return std::array{3, 2, 0, 1}.at(static_cast<std::size_t>(index));
  }
  /// The inverse of `ChangeCounterClockWise`.
  static constexpr int ChangeClockWise(int index) { return std::array{2, 3, 1, 0}.at(static_cast<std::size_t>(index)); }

 private:
  int _teamCount;
  int _memberCount;
  int _index = 0;
};

}  // namespace zelmora::hokm
