#pragma once

#include <optional>
#include <set>

#include "core/prefs/pref.h"

namespace zelmora::menu {

/// How many events had a button among the lobby's shortcuts at the last refresh of an earlier run, so that a usual
/// start keeps as much room for them as they took then.
inline const core::IntPref LobbyEventButtons{u"LobbyEventButtons"_s};

/// What the menu remembers from one visit to the next, until the game is quit.
struct MenuMemory {
  std::set<int> SeenNoticeIds;
  bool HasReturnedFromFirstHand = false;
  bool AceBoardAutoOpened = false;
  /// How many events had a button among the lobby's shortcuts at the last visit's refresh.
  std::optional<int> EventButtons;
};

}  // namespace zelmora::menu
