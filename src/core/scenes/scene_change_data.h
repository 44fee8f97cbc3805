#pragma once

// What one scene hands to the next.

#include <optional>
#include <vector>

#include "records/basic_user_info.h"
#include "records/room.h"

namespace zelmora::core {

/// A seat's user as both tables show it.
struct SeatUserInfo : records::BasicUserInfo {
  using BasicUserInfo::BasicUserInfo;

  std::optional<int> exp;
  std::optional<int> avatar_id;
  QString name;
  std::vector<QString> friends;
};

/// Which room to play, and with whom.
struct MainMenuToGameSceneData {
  records::RoomsDTO SelectedRoomDto;
  /// The trophy change of a lost match.
  int LoseTrophy = 0;
  bool IsFriendlyMatch = false;
  QString TrackerId;
  std::vector<SeatUserInfo> Participants;
};

/// How the match ended. The default stands for no match.
struct GameSceneToMainMenuData {
  bool IsGameWinned = false;
  int PrizeCoin = 0;
  int WonTrophy = 0;
  int PrizeXP = 0;
  int PlayedRoomId = -1;
  int PrizeChip = 0;
  bool MatchFinishedSuccessfully = false;
};

/// Both hand-over records. Reading one does not clear it.
struct SceneChangeDataContainer {
  core::GameSceneToMainMenuData GameSceneToMainMenuData;
  std::optional<core::MainMenuToGameSceneData> MainMenuToGameSceneData;
};

}  // namespace zelmora::core
