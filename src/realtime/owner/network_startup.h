#pragma once

#include <functional>

#include "backend/api/client_api_service.h"
#include "platform/async/task.h"
#include "realtime/calls/server_services.h"
#include "realtime/events/event_socket_listeners.h"

namespace zelmora::realtime {

/// The start-up's steps on the network: each makes its service once per run, in the order below, and a repeated step
/// hands back what the first one made.
class INetworkStartup {
 public:
  /// The broker and the API client. A later call keeps the first callback.
  virtual backend::ClientApiService& InitNetwork(std::function<void()> onUnauthorized) = 0;
  /// The first call ends when the socket has connected, however long that takes; later ones end at once.
  virtual Task<> InitEventSocket() = 0;
  virtual void InitMatchmaking() = 0;
  virtual ServerServices& InitServerServices() = 0;
  /// Gives the event socket the new session, if it needs one.
  virtual void OnSignedIn() = 0;

 protected:
  ~INetworkStartup() = default;
};

/// For a run-wide service that is made before the event socket.
class IEventSocketReady {
 public:
  /// Ends at the event socket's first connection, with its push listeners.
  virtual Task<EventSocketListeners*> ListenersOnceConnected() = 0;

 protected:
  ~IEventSocketReady() = default;
};

}  // namespace zelmora::realtime
