#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "standin/room/packet_session.h"
#include "standin/room/table_script.h"

namespace zelmora::standin {

/// A command that passed between a room and a person.
struct RoomCommand {
  std::string UserId;
  /// The class, such as "PlayCardCmd".
  std::string Name;
  std::string Text;
};

/// What all rooms share with the tester who steers and watches them.
struct RoomControls {
  /// Runs once, just before or after a command of some class goes out.
  struct Cue {
    enum class Moment { Before, After };

    Moment When = Moment::Before;
    std::string Command;
    /// 1 for the next such command.
    int Occurrence = 1;
    std::function<void()> Action;
  };

  void RunCues(Cue::Moment moment, const std::string& command);

  TableScript Script;
  LinkFaults Link;
  /// No table makes a move of its own.
  bool Held = false;
  /// Command classes that are logged and otherwise ignored.
  std::set<std::string> Ignored;
  std::vector<Cue> Cues;
  std::vector<RoomCommand> Received;
  std::vector<RoomCommand> Sent;
};

}  // namespace zelmora::standin
