#pragma once

#include "hokm/match/model/player_address.h"
#include "records/basic_user_info.h"

namespace zelmora::hokm {

/// The user on one seat of a Hokm table.
struct HokmUser : records::BasicUserInfo {
  using BasicUserInfo::BasicUserInfo;

  hokm::PlayerAddress PlayerAddress;
};

}  // namespace zelmora::hokm
