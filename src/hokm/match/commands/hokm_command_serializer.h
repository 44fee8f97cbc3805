#pragma once

#include <QString>

#include "hokm/match/commands/hokm_commands.h"

namespace zelmora::hokm {

/// The JSON form of the room commands.
struct HokmCommandSerializer {
  using Command = HokmCommand;

  /// Begins every object that has a name on the wire with "$type".
  static QString Write(const HokmCommand& command);
  /// Picks the class by "$type", from the list of commands alone. Throws `JsonError` for a text that is no command or
  /// whose command is not well formed.
  static HokmCommand Read(const QString& text);
};

/// Whether a command can be applied and shown: its code is its class's, and each seat, team, card and state that it
/// needs is there and in range. Check one that was stored before using it.
bool IsWellFormed(const HokmCommand& command);

}  // namespace zelmora::hokm
