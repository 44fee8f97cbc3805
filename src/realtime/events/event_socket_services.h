#pragma once

#include <memory>
#include <optional>

#include "platform/async/async_lock.h"
#include "platform/async/owner.h"
#include "realtime/events/event_socket_listeners.h"
#include "realtime/events/network_event_packet.h"
#include "realtime/transport/socket_protocol.h"

namespace zelmora::realtime {

/// The run-long connection over which the server pushes events and answers calls. It pings, and it reconnects with a
/// growing pause unless the server forbids that.
class EventSocketServices final : public Owner {
 public:
  /// `broker` supplies the signed-in session and must outlive the socket. Nothing connects yet.
  EventSocketServices(const backend::NetworkHttpBroker& broker, const QString& baseUrl);

  // These four pass through the main-thread queue.
  Event<> OnConnect;
  Event<> OnDisconnect;
  /// The server closed with "UNAUTHORIZED" or "DUPLICATE"; the socket has disposed itself.
  Event<> OnAuthorizationFailed;
  Event<QString> OnEventReceived;

  /// The answer to a call, raised as it arrives.
  Event<QString> OnApiDataRecieved;
  EventSocketListeners EventListeners;

  /// Does nothing while started or once disposed. `cancel` fails connection attempts but does not stop the loop.
  void StartSocket(const CancellationToken& cancel = {});
  void StopSocket();
  void RestartSocket(const CancellationToken& cancel = {});
  /// Restarts a socket that counts as connected.
  void DisconnectStaleSocket(const CancellationToken& cancel = {});
  /// After a sign-in: connects anew when the account is another, or when the server had refused the old session.
  void FollowSession(const CancellationToken& cancel = {});
  /// Ends the socket for good, without an event.
  void Dispose();

  /// The liveness check: true when the server has just spoken or answers a ping in time. Otherwise it restarts.
  Task<bool> CanSendRequest(CancellationToken cancel = {});
  Task<> EnsureConnected(CancellationToken cancel = {});
  /// Sends a call. True says that it was written, not that it arrived.
  bool Send(const QString& message);

  bool IsConnected() const { return _isConnected; }
  bool CanUseSocket() const;
  bool HasRecentlyReceivedMessage() const;

 private:
  Task<> RunLoop(CancellationToken cancel, CancellationToken stop);
  Task<std::optional<QString>> RunConnection(CancellationToken cancel);
  bool EndIfFinal(const QString& closeReason);
  Task<bool> AnswersPing(CancellationToken cancel);
  void HandleText(const QString& text);
  void HandlePacket(const NetworkEventPacket& packet, const QString& text);
  void QueueEvent(const QString& text);
  void Write(const NetworkEventPacket& packet);
  void AnnounceConnection();
  void AnnounceDisconnection();

  const backend::NetworkHttpBroker& _broker;
  QUrl _url;
  /// Whose token the latest connection showed.
  QString _userId;
  std::unique_ptr<WebSocketBrocker> _transport;
  Task<> _loop;
  CancellationSource _stop;
  KeepAliveTimer _pingTimer{[this] { Write(NetworkEventPacket::Ping()); }};
  std::chrono::milliseconds _pingTimeout = 1min;
  Duration _lastMessageTime = Clock::Current().Elapsed();
  AsyncLock _connectionCheckLock;
  TaskSource<bool> _connectionCheck;
  Subscription _disposeWhenDestroyed;
  bool _isConnected = false;
  bool _disposed = false;
  bool _wasUnauthorized = false;
};

}  // namespace zelmora::realtime
