#pragma once

#include <functional>
#include <memory>

#include "backend/api/client_api_service.h"
#include "realtime/calls/server_services.h"
#include "realtime/events/event_socket_services.h"
#include "realtime/matchmaking/matchmaking_manager.h"
#include "realtime/owner/network_startup.h"

namespace zelmora::realtime {

/// Owns the network services for the whole run. The start-up makes each of them once, in the order of the methods
/// below; until then its accessor gives null. Only the composition root names it: the others take the one service
/// they use.
class NetworkInstaller final : public Owner, public INetworkStartup, public IEventSocketReady {
 public:
  ~NetworkInstaller() override { Dispose(); }

  backend::ClientApiService& InitNetwork(std::function<void()> onUnauthorized) override;
  Task<> InitEventSocket() override;
  void InitMatchmaking() override;
  realtime::ServerServices& InitServerServices() override;
  void OnSignedIn() override;
  Task<realtime::EventSocketListeners*> ListenersOnceConnected() override;

  Task<> OnApplicationFocus(bool hasFocus);
  /// Ends matchmaking and the event socket for good.
  void Dispose();

  backend::NetworkHttpBroker* NetworkHttpBroker() const { return _broker.get(); }
  backend::ClientApiService* ClientApiService() const { return _api.get(); }
  realtime::EventSocketServices* EventSocketServices() const { return _eventSocket.get(); }
  realtime::EventSocketListeners* EventSocketListeners() const {
    return _eventSocket ? &_eventSocket->EventListeners : nullptr;
  }
  realtime::MatchmakingManager* MatchmakingManager() const { return _matchmaking.get(); }
  realtime::ServerServices* ServerServices() const { return _calls.get(); }

  /// The API client, for callers that cannot do without it. Throws before `InitNetwork`.
  backend::ClientApiService& Api() const;
  /// Ends at the event socket's first connection.
  Task<> EventSocketConnected() const { return _firstConnection.GetTask(); }
  static QString OriginalBaseUrl();

 private:
  realtime::EventSocketServices& EventSocket() const;

  std::unique_ptr<backend::NetworkHttpBroker> _broker;
  std::unique_ptr<backend::ClientApiService> _api;
  std::unique_ptr<realtime::EventSocketServices> _eventSocket;
  std::unique_ptr<realtime::MatchmakingManager> _matchmaking;
  std::unique_ptr<realtime::ServerServices> _calls;
  TaskSource<> _firstConnection;
};

}  // namespace zelmora::realtime
