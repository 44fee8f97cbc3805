#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/events/event_hub.h"
#include "standin/room/room_host.h"
#include "standin/server/world.h"
#include "standin/wire/listener.h"

namespace zelmora::standin {

/// Takes every HTTP request and socket upgrade through its checks and faults to its route or socket.
class FrontDoor {
 public:
  FrontDoor(World& world, Listener& listener, EventHub& events, RoomHost& rooms)
      : _world(world), _listener(listener), _events(events), _rooms(rooms) {}

  void Take(const HttpMessage& message, Exchange exchange);
  /// How many clients are still waiting because of a delay or a silence.
  int HeldCount() const;

 private:
  Account* SenderOf(const HttpMessage& message);
  /// Sends a request on its way as the fault has it, and answers the status for the log.
  int Serve(const HttpMessage& message, Exchange exchange, const Fault& fault, const Router::Match* match);
  HttpAnswer CarryOut(const HttpMessage& message, const Router::Match* match, const Fault& fault);
  int Upgrade(const HttpMessage& message, Exchange exchange, const Fault& fault);
  void Admit(const HttpMessage& message, std::unique_ptr<Connection> connection);
  void Hold(Exchange exchange, const Fault& fault, std::function<void()> resume);

  World& _world;
  Listener& _listener;
  EventHub& _events;
  RoomHost& _rooms;
  std::map<int, Exchange> _held;
  int _lastHeld = 0;
};

}  // namespace zelmora::standin
