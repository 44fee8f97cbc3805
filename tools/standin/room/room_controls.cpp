#include "standin/room/room_controls.h"

namespace zelmora::standin {

void RoomControls::RunCues(Cue::Moment moment, const std::string& command) {
  // An action may add cues or send commands, so the due ones leave the list before any of them runs.
  std::vector<std::function<void()>> due;
  for (Cue& cue : Cues) {
    if (cue.When == moment && cue.Command == command && --cue.Occurrence == 0) due.push_back(std::move(cue.Action));
  }
  std::erase_if(Cues, [](const Cue& cue) { return cue.Occurrence <= 0; });
  for (const auto& action : due) action();
}

}  // namespace zelmora::standin
