#pragma once

#include <QString>

#include "gofish/commands/go_fish_commands.h"

namespace zelmora::gofish {

/// The JSON form of the room commands.
struct GoFishCommandSerializer {
  using Command = GoFishCommand;

  static QString Write(const GoFishCommand& command);
  /// Picks the class by "$type". Throws `JsonError` for a text that is no command, whose code is not its class's, or
  /// that holds a card, a rank or a count that no pack has. Seats are for the table to judge.
  static GoFishCommand Read(const QString& text);
};

}  // namespace zelmora::gofish
