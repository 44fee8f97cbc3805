#include "standin/server/server.h"

#include "standin/accounts/game_center.h"
#include "standin/accounts/profiles.h"
#include "standin/friends/friends.h"
#include "standin/liveops/live_ops.h"
#include "standin/liveops/races.h"
#include "standin/lobby/localization_server.h"
#include "standin/lobby/start_up.h"
#include "standin/matchmaking/match_ledger.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "standin/server/front_door.h"
#include "standin/server/scenario.h"
#include "standin/shop/milestones.h"
#include "standin/shop/shop.h"

namespace zelmora::standin {

/// Every feature adds its own routes when it is made. The listener comes first so that it outlives its connections.
struct Server::Features {
  // The handler reaches `Door` through `this`. `Door` is built last, so the handler must not run
  // before construction has finished.
  Features(World& world, std::uint16_t port)
      : Shared(world), Socket(port, world.Violations, [this](const HttpMessage& message, Exchange exchange) {
          Door.Take(message, exchange);
        }) {}

  // Members are built in the order they are declared and destroyed in reverse. A feature must
  // therefore stand below everything that its initializer names.
  World& Shared;
  Listener Socket;
  EventHub Events{Shared};
  MatchLedger Results{Shared};
  // The type is qualified because the member has the same name, which would otherwise change its
  // meaning inside the struct.
  standin::Rooms Rooms{Shared.Time, Results, Shared.Violations};
  Matchmaker Matchmaking{Shared, Events, Results, Rooms};
  standin::GameCenter GameCenter{Shared};
  standin::Profiles Profiles{Shared};
  LocalizationServer Localization{Shared};
  standin::Shop Shop{Shared, Events};
  standin::Milestones Milestones{Shared, Results, Shop};
  standin::LiveOps LiveOps{Shared, Events};
  standin::Friends Friends{Shared, Events, Matchmaking};
  standin::Races Races{Shared, Events, Results, Shop};
  standin::StartUp StartUp{Shared, Shop, LiveOps, Rooms};
  FrontDoor Door{Shared, Socket, Events, Rooms};
};

// `_world` is declared before `_features`, so it exists when the features take their references
// and is destroyed after them.
Server::Server(platform::Clock& clock, ServerOptions options)
    : _world(clock, options.Seed), _features(std::make_unique<Features>(_world, options.Port)) {}

// Defined here because `unique_ptr` needs the complete `Features` to delete it, and the header
// only declares that type.
Server::~Server() = default;

std::uint16_t Server::Port() const {
  // Asks the listener, since the port in the options may be 0.
  return _features->Socket.Port();
}

std::string Server::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(Port()) + "/";
}

int Server::HeldCount() const {
  return _features->Door.HeldCount();
}

void Server::LoadScenario(std::string_view json) {
  ApplyScenario(json, *this, _world);
}

EventHub& Server::Events() {
  return _features->Events;
}

Rooms& Server::Rooms() {
  return _features->Rooms;
}

Matchmaker& Server::Matchmaking() {
  return _features->Matchmaking;
}

MatchLedger& Server::Results() {
  return _features->Results;
}

GameCenter& Server::GameCenter() {
  return _features->GameCenter;
}

LocalizationServer& Server::Localization() {
  return _features->Localization;
}

Shop& Server::Shop() {
  return _features->Shop;
}

LiveOps& Server::LiveOps() {
  return _features->LiveOps;
}

Races& Server::Races() {
  return _features->Races;
}

Friends& Server::Friends() {
  return _features->Friends;
}

}  // namespace zelmora::standin
