#pragma once

#include <functional>

#include "platform/async/task.h"

namespace zelmora::backend {
class ClientApiService;
}  // namespace zelmora::backend

namespace zelmora::realtime {

class EventSocketListeners;
class ServerServices;

/// The start-up's steps on the network: each makes its service once per run, in the order below, and a repeated step
/// hands back what the first one made.
class INetworkStartup {
 public:
  /// The broker and the API client. A later call keeps the first callback.
  virtual backend::ClientApiService& InitNetwork(std::function<void()> onUnauthorized) = 0;
  /// The first call ends when the socket has connected, however long that takes; later ones end at once.
  virtual Task<> InitEventSocket() = 0;
  /// This step and the next ride on the event socket: called before `InitEventSocket`, they throw `std::logic_error`.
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
