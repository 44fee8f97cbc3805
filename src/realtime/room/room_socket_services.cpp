/*
 * Keeps one room session going over a series of socket connections. RunLoop makes a transport for
 * each connection and waits for its close reason, which decides between ending, a short pause and
 * a long one. Incoming text goes through HandleText into the session, whose events come back to
 * the Report methods and whose packets leave through SendToSocket. Cancelling _stop ends the loop,
 * while closing the transport ends just the current connection.
 */
#include "realtime/room/room_socket_services.h"

#include "platform/async/wait.h"
#include "realtime/transport/execute_on_main_thread.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {
namespace {

// With a ping time-out of 4000 ms the session is checked every 1000 ms, often enough for its ping
// at half the time-out.
constexpr int StepsPerPingTimeout = 4;

}  // namespace

RoomSocketServices::RoomSocketServices(const backend::NetworkHttpBroker& broker, const QString& url)
    : _broker(broker), _url(GetWebSocketUri(url)), _disposeWhenDestroyed(Token().OnCancel([this] { Dispose(); })) {}

void RoomSocketServices::Init(const CancellationToken& cancel) {
  // CloseTransport disposes the transport but keeps the pointer, so this test still stops a second
  // Init after a connection has closed.
  if (_transport || _stop.IsCancellationRequested()) return;

  _session.OnConnect.Subscribe(this, &RoomSocketServices::ReportConnect);
  _session.OnDisconnect.Subscribe(this, &RoomSocketServices::ReportDisconnect);
  _session.OnSend.Subscribe(this, &RoomSocketServices::SendToSocket);
  _session.OnLeave.Subscribe(this, &RoomSocketServices::ReportLeave);
  _session.OnMessage.Subscribe(this, [this](const QString& text, bool reliable) {
    ExecuteOnMainThread(this, [this, text, reliable] { OnMessage.Dispatch(text, reliable); });
  });
  _session.SetupClient();

  // With this flag set, RunLoop gets as far as making _transport before its first wait, and the
  // Send below needs that object.
  _shouldListen = true;
  RunLoop(cancel);
  const auto step = _session.PingTimeout() / StepsPerPingTimeout;
  _keepAlive.Start(step, step);
  // The server expects the bare session id, without a packet letter, and only on the first connection.
  _transport->Send(_session.SessionId());
  _connectWatchdog = Clock::Current().After(ConnectToRoomTimeOut, [this] { Queue(OnNotConnected); });
}

void RoomSocketServices::ForceClose() {
  // Clearing _isInit makes the next connection raise OnConnect instead of OnReconect, and clearing
  // _shouldListen makes RunLoop wait MovePause before it connects.
  _isInit = false;
  _shouldListen = false;
  CloseTransport();
}

void RoomSocketServices::Dispose() {
  _session.OnConnect.Clear();
  _session.OnDisconnect.Clear();
  _session.OnSend.Clear();
  _session.OnLeave.Clear();
  _session.OnMessage.Clear();
  // Cancelled before the transport closes, so that a loop woken by the closing sees the stop and
  // does not connect again.
  _stop.Cancel();
  _keepAlive.Stop();
  _connectWatchdog.Stop();
  _isInit = false;
  _isConnected = false;
  CloseTransport();
}

// The token is taken by value because the coroutine outlives the call to Init, whose argument may
// be a temporary.
Task<> RoomSocketServices::RunLoop(CancellationToken cancel) {
  const CancellationToken stop = _stop.Token();
  while (!stop.IsCancellationRequested()) {
    if (!_shouldListen) {
      co_await Delay(MovePause, stop);
      _shouldListen = true;
    }

    const QString closeReason = co_await RunConnection(cancel);
    // The stop is tested first, so a client disposed during the connection reports no final
    // reason.
    if (stop.IsCancellationRequested() || EndIfFinal(closeReason)) co_return;

    _session.HandleClientDisconnect();
    if (closeReason == CloseReason::Move) {
      _shouldListen = false;
    } else {
      co_await Delay(RetryPause, stop);
    }
  }
}

Task<QString> RoomSocketServices::RunConnection(CancellationToken cancel) {
  _transport = MakeTransport(_broker);
  _transport->OnMessage.Subscribe(this, &RoomSocketServices::HandleText);
  // Stays empty when an exception ends the attempt. EndIfFinal does not count an empty reason as
  // final, so RunLoop tries again after RetryPause.
  QString closeReason;
  try {
    co_await _transport->ConnectAsync(_url, cancel);
    _session.HandleClientConnect();
    closeReason = co_await _transport->Process();
  } catch (const std::exception& failure) {
    qCInfo(NetworkLog, "The room socket could not connect: %s", failure.what());
  }
  CloseTransport();
  co_return closeReason;
}

bool RoomSocketServices::EndIfFinal(const QString& closeReason) {
  if (closeReason == CloseReason::RoomNotFound) {
    // With the flag already cleared, ReportDisconnect queues no OnDisconnect for a missing room.
    _isConnected = false;
    Queue(OnRoomNotFound);
  } else if (closeReason == CloseReason::Unauthorized) {
    Queue(OnAuthorizationFailed);
  } else if (closeReason == CloseReason::Reject) {
    Queue(OnRoomJoinReject);
  } else if (closeReason == CloseReason::ForceClose) {
    Queue(OnForceClosed);
  } else {
    return false;
  }
  // Must come before Dispose, which clears the session's handlers and with them the OnDisconnect
  // report.
  _session.HandleClientDisconnect();
  Dispose();
  return true;
}

void RoomSocketServices::HandleText(const QString& text) {
  try {
    const auto packet = NetworkRoomPacket::Parse(text);
    _session.HandlePacket(packet);
    if (packet.type == RoomPacketType::Accept) {
      // The session has just taken over the server's time-outs, so the timer is restarted with a
      // step that fits them.
      _keepAlive.Start(KeepAliveTimer::DelayAfterSettings, _session.PingTimeout() / StepsPerPingTimeout);
    }
  } catch (const PacketError& error) {
    qCWarning(NetworkLog, "A room packet was dropped: %s.", error.what());
  }
}

// A connection counts only once the server has spoken, so the session's connect packet never passes.
void RoomSocketServices::SendToSocket(const NetworkRoomPacket& packet) {
  if (_isConnected) _transport->Send(packet.Serialize());
}

void RoomSocketServices::ReportConnect() {
  if (std::exchange(_isConnected, true)) return;
  _connectWatchdog.Stop();
  ExecuteOnMainThread(this, [this] {
    if (_isInit) return OnReconect.Dispatch();
    OnConnect.Dispatch();
    // A handler of OnConnect may have disposed the client, and then the flag has to stay false.
    _isInit = !_stop.IsCancellationRequested();
  });
}

void RoomSocketServices::ReportDisconnect() {
  if (std::exchange(_isConnected, false)) Queue(OnDisconnect);
  CloseTransport();
}

void RoomSocketServices::ReportLeave() {
  OnLeave.Dispatch();
  ForceClose();
}

void RoomSocketServices::Queue(Event<>& event) {
  // The event is captured by reference until the queue runs, so pass only events that are members
  // of this client.
  ExecuteOnMainThread(this, [&event] { event.Dispatch(); });
}

void RoomSocketServices::CloseTransport() {
  if (_transport) _transport->Dispose();
}

}  // namespace zelmora::realtime
