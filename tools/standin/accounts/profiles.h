#pragma once

#include "standin/server/world.h"

namespace zelmora::standin {

/// What a player changes about their own account, and what others may see of it.
class Profiles {
 public:
  explicit Profiles(World& world);

 private:
  JsonValue ChangeName(const Request& request);
  JsonValue ClaimPrize(const Request& request);
  JsonValue OtherProfile(const Request& request);

  World& _world;
};

}  // namespace zelmora::standin
