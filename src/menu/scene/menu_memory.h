#pragma once

#include <optional>
#include <set>

namespace zelmora::menu {

/// What the menu remembers from one visit to the next, until the game is quit.
struct MenuMemory {
  std::set<int> SeenNoticeIds;
  bool HasReturnedFromFirstHand = false;
  bool AceBoardAutoOpened = false;
  /// How many events had a button among the lobby's shortcuts at the last visit's refresh.
  std::optional<int> EventButtons;
};

}  // namespace zelmora::menu
