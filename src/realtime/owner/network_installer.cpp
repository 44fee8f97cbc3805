/*
 * Builds the run's network services step by step and keeps them for the accessors. Each step tests
 * its own pointer, so a repeated call leaves the first object in place. InitNetwork has to come
 * first, because the event socket takes its broker from Api(), and InitEventSocket second, because
 * matchmaking and the server services are built on EventSocket(). The socket's connect event
 * completes _firstConnection, which is what the waiting callers await.
 */
#include "realtime/owner/network_installer.h"

#include <stdexcept>

#include "core/account/user_uuid.h"
#include "core/config/server_config.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

backend::ClientApiService& NetworkInstaller::InitNetwork(std::function<void()> onUnauthorized) {
  if (_broker) return *_api;
  qCInfo(NetworkLog, "Setting up the network.");
  _broker = std::make_unique<backend::NetworkHttpBroker>(OriginalBaseUrl());
  _api = std::make_unique<backend::ClientApiService>(*_broker, core::UserUUID::UUID());
  _api->OnUnauthorizedCall.Subscribe(this, std::move(onUnauthorized));
  return *_api;
}

Task<> NetworkInstaller::InitEventSocket() {
  if (_eventSocket) return {};
  _eventSocket = std::make_unique<realtime::EventSocketServices>(Api().Broker(), OriginalBaseUrl());
  // Subscribed before StartSocket, so that a connection made early in the start is not missed.
  _eventSocket->OnConnect.Subscribe(this, [this] { _firstConnection.SetResult(); });
  _eventSocket->StartSocket(Token());
  return EventSocketConnected();
}

void NetworkInstaller::InitMatchmaking() {
  if (!_matchmaking) _matchmaking = std::make_unique<realtime::MatchmakingManager>(Api(), EventSocket());
}

realtime::ServerServices& NetworkInstaller::InitServerServices() {
  if (!_calls) _calls = std::make_unique<realtime::ServerServices>(&EventSocket());
  return *_calls;
}

Task<realtime::EventSocketListeners*> NetworkInstaller::ListenersOnceConnected() {
  // The handler set in InitEventSocket is what completes this wait, so _eventSocket exists when
  // the next line uses it. A call made before that step simply waits.
  co_await EventSocketConnected();
  co_return &_eventSocket->EventListeners;
}

void NetworkInstaller::OnSignedIn() {
  if (_eventSocket) _eventSocket->FollowSession(Token());
}

Task<> NetworkInstaller::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !_eventSocket) co_return;
  try {
    co_await _eventSocket->EnsureConnected(Token());
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    qCWarning(NetworkLog, "Failed to check event socket connection: %s", failure.what());
  }
}

void NetworkInstaller::Dispose() {
  // Matchmaking was built on the event socket, so it ends first. Both objects stay in place, so
  // repeating their Init steps does not build them anew.
  if (_matchmaking) _matchmaking->Dispose();
  if (_eventSocket) _eventSocket->Dispose();
}

backend::ClientApiService& NetworkInstaller::Api() const {
  if (!_api) throw std::logic_error("The network has not been set up.");
  return *_api;
}

realtime::EventSocketServices& NetworkInstaller::EventSocket() const {
  if (!_eventSocket) throw std::logic_error("The event socket has not been made: InitEventSocket comes first.");
  return *_eventSocket;
}

QString NetworkInstaller::OriginalBaseUrl() {
  return core::ServerConfig::Instance().BaseUrl();
}

}  // namespace zelmora::realtime
