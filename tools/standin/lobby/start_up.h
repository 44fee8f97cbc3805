#pragma once

#include "standin/liveops/live_ops.h"
#include "standin/room/room_host.h"
#include "standin/server/world.h"
#include "standin/shop/shop.h"

namespace zelmora::standin {

/// What a client asks while it starts: the time, emergency notices and the init data.
class StartUp {
 public:
  StartUp(World& world, Shop& shop, LiveOps& liveOps, RoomHost& rooms);

 private:
  JsonValue InitData(const Request& request);
  JsonObject UserRecord(const Account& user);
  JsonValue CatalogueUnlessHeld(const JsonValue& heldVersion) const;
  JsonValue LevelsUnlessHeld(Ladder ladder, const JsonValue& heldVersion) const;

  World& _world;
  Shop& _shop;
  LiveOps& _liveOps;
  RoomHost& _rooms;
};

}  // namespace zelmora::standin
