#pragma once

#include <memory>

#include "platform/async/owner.h"
#include "realtime/room/user_session.h"
#include "realtime/transport/socket_protocol.h"

namespace zelmora::realtime {

/// The client of one room's socket. It reconnects for as long as the server allows and runs one reliable session across
/// all its connections. Every event but `OnLeave` passes through the main-thread queue.
class RoomSocketServices final : public Owner {
 public:
  static constexpr Duration ConnectToRoomTimeOut = 12'000ms;
  static constexpr Duration RetryPause = 1000ms;

  /// `broker` supplies the signed-in session and must outlive the client. Nothing connects yet.
  RoomSocketServices(const backend::NetworkHttpBroker& broker, const QString& url);

  Event<> OnConnect;
  Event<> OnReconect;
  Event<> OnDisconnect;
  /// The first connection has not come in time. The client goes on trying until it is disposed.
  Event<> OnNotConnected;
  /// Raised at once, inside the call or the step that leaves.
  Event<> OnLeave;
  Event<QString, bool> OnMessage;  ///< A game message, and whether it came reliably.

  // The server has ended the client for good. All but the first are followed by `OnDisconnect` if it was connected.
  Event<> OnRoomNotFound;
  Event<> OnRoomJoinReject;
  Event<> OnAuthorizationFailed;
  Event<> OnForceClosed;

  /// Starts the client, once. `cancel` fails connection attempts but does not stop them from being made.
  void Init(const CancellationToken& cancel = {});
  /// While disconnected, a reliable message waits for the server's resend request and any other is lost.
  void Send(const QString& data, bool reliable) { _session.SendMessage(data, reliable); }
  void RequestLeave() { _session.Leave(); }
  /// Cuts the connection. Unless the client is disposed, it connects again after a long pause, as if for the first
  /// time.
  void ForceClose();
  void Dispose();

  bool IsConnected() const { return _isConnected; }
  /// Whether a connection has been reported as the first one.
  bool IsInit() const { return _isInit; }

 private:
  Task<> RunLoop(CancellationToken cancel);
  Task<QString> RunConnection(CancellationToken cancel);
  bool EndIfFinal(const QString& closeReason);
  void HandleText(const QString& text);
  void SendToSocket(const NetworkRoomPacket& packet);
  void ReportConnect();
  void ReportDisconnect();
  void ReportLeave();
  void Queue(Event<>& event);
  void CloseTransport();

  const backend::NetworkHttpBroker& _broker;
  QUrl _url;
  UserSession _session;
  std::unique_ptr<WebSocketBrocker> _transport;
  KeepAliveTimer _keepAlive{[this] { _session.UpdateTime(); }};
  Timer _connectWatchdog;
  CancellationSource _stop;
  Subscription _disposeWhenDestroyed;
  bool _isConnected = false;
  bool _isInit = false;
  bool _shouldListen = true;
};

}  // namespace zelmora::realtime
