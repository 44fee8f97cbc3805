#pragma once

#include <optional>
#include <vector>

#include "core/prefs/prefs.h"
#include "core/scenes/scene_change_data.h"
#include "hokm/match/commands/hokm_commands.h"

namespace zelmora::hokm {

/// The stored record through which the menu rejoins this room after a restart. There is one place for single-player
/// rooms and one for all others.
class RecoveryRecord {
 public:
  static constexpr auto OnlineLifetime = 1h;

  explicit RecoveryRecord(core::MainMenuToGameSceneData match) : _match(std::move(match)) {}

  /// A record that another room has left behind does not count.
  bool Exists() const { return Load().has_value(); }
  /// None when there is no record, or its command is missing or damaged.
  std::optional<InitCmd> StoredInit() const;

  void Save(std::vector<records::MatchParticipant> participants, const InitCmd& init) const;
  void Clear() const;

 private:
  bool IsSinglePlayer() const;
  const core::RecordPref<core::RecoverRoomData>& Place() const;
  std::optional<core::RecoverRoomData> Load() const;

  core::MainMenuToGameSceneData _match;
};

}  // namespace zelmora::hokm
