#pragma once

#include <set>

namespace zelmora::menu {

/// What the menu remembers from one visit to the next, until the game is quit.
struct MenuMemory {
  std::set<int> SeenNoticeIds;
  bool HasReturnedFromFirstHand = false;
  bool AceBoardAutoOpened = false;
};

}  // namespace zelmora::menu
