#pragma once

#include <vector>

#include "ui/blocker/touch_block.h"

namespace zelmora::social {

/// The after-show data of the dialog `FriendlyMatchMaking`: the room to create, or the code of the one to join.
struct FriendlyMatchMakingShowData {
  std::vector<QString> InvitedFriendsId;
  int RoundCount = 0;
  bool IsRoomCreator = false;
  QString MatchToken;
  ui::ITouchBlock* TouchBlock = nullptr;
};

}  // namespace zelmora::social
