/*
 * Keeps one web socket to the server going by running connection after connection in a single
 * loop, with a pause between them. Each received text is taken as a sign of life, then parsed and
 * either answered on the spot, queued for the main thread as an event, or raised directly as the
 * answer to a call. The stop token ends the loop, while disposing the transport alone only ends
 * the current connection. The disposed flag blocks new starts and silences the disconnect event,
 * so the order in which it is set matters throughout.
 */
#include "realtime/events/event_socket_services.h"

#include <algorithm>

#include <QHostAddress>

#include "backend/http/network_http_broker.h"
#include "platform/async/wait.h"
#include "platform/net/reachability.h"
#include "realtime/transport/execute_on_main_thread.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {
namespace {

constexpr Duration ConnectionCheckTimeout = 5s;
constexpr Duration ConnectionFreshness = 1s;
constexpr Duration BackOffStep = 500ms;
constexpr Duration LongestBackOff = 5000ms;
/// A push is a notice, an invitation or a list of them, a few kilobytes. The bound leaves room for a list of some
/// thousands of invitations, of which the screen keeps the newest hundred.
constexpr qsizetype LargestPush = 1024 * 1024;

bool IsOnThisMachine(const QUrl& url) {
  return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
}

}  // namespace

EventSocketServices::EventSocketServices(const backend::NetworkHttpBroker& broker, const QString& baseUrl)
    : _broker(broker),
      _url(GetWebSocketUri(baseUrl) + u"core/ws/event"_s),
      _disposeWhenDestroyed(Token().OnCancel([this] { Dispose(); })) {
  OnEventReceived.Subscribe(this, [this](const QString& text) { EventListeners.CompileEvent(text); });
  if (!IsOnThisMachine(_url)) WatchSystemReachability();
}

void EventSocketServices::StartSocket(const CancellationToken& cancel) {
  // A running loop reconnects by itself, so a second start must not create another one beside it.
  if (_disposed || !_loop.IsDone()) return;
  _loop = RunLoop(cancel, _stop.Renew());
  // With the initial time-out of one minute both values are 30 s.
  _pingTimer.Start(_pingTimeout / 2, _pingTimeout / 2);
}

void EventSocketServices::StopSocket() {
  // The stop comes before the disposal: when the closed transport hands control back to the loop,
  // the loop must already see the stop, or it would reconnect.
  _stop.Cancel();
  _pingTimer.Stop();
  if (_transport) _transport->Dispose();
  AnnounceDisconnection();
}

void EventSocketServices::RestartSocket(const CancellationToken& cancel) {
  if (_disposed) return;
  AnnounceDisconnection();
  if (_loop.IsDone()) {
    StartSocket(cancel);
  } else {
    // Ends the current connection but leaves the stop token alone, so the loop opens the next one.
    // A pause that is already running is not shortened.
    _transport->Dispose();
  }
}

void EventSocketServices::DisconnectStaleSocket(const CancellationToken& cancel) {
  if (_isConnected) RestartSocket(cancel);
}

void EventSocketServices::FollowSession(const CancellationToken& cancel) {
  const bool wasUnauthorized = std::exchange(_wasUnauthorized, false);
  // Only a refused session is revived. After a "DUPLICATE" close or an explicit disposal the flag
  // stays set, and the restart below does nothing.
  if (wasUnauthorized) _disposed = false;
  if (wasUnauthorized || _userId != _broker.UserId()) RestartSocket(cancel);
}

void EventSocketServices::Dispose() {
  _wasUnauthorized = false;
  // Set before the stop, so that the disconnection is not announced.
  _disposed = true;
  StopSocket();
}

Task<bool> EventSocketServices::CanSendRequest(CancellationToken cancel) {
  AsyncLock::Guard turn;
  // One check at a time, since all share one pending ping result. The socket is tested again after
  // the wait because it may have dropped meanwhile. A caller that waited often finds a message
  // less than a second old and needs no ping of its own.
  if (CanUseSocket()) turn = co_await _connectionCheckLock.Acquire(cancel);
  if (!CanUseSocket()) {
    DisconnectStaleSocket(cancel);
    co_return false;
  }
  if (HasRecentlyReceivedMessage() || co_await AnswersPing(cancel)) co_return true;
  RestartSocket(cancel);
  co_return false;
}

Task<> EventSocketServices::EnsureConnected(CancellationToken cancel) {
  if (!co_await CanSendRequest(cancel)) StartSocket(cancel);
}

bool EventSocketServices::Send(const QString& message) {
  if (!CanUseSocket()) return false;
  Write(NetworkEventPacket::API(_broker.UserId(), message));
  return true;
}

bool EventSocketServices::CanUseSocket() const {
  return !_disposed && _isConnected && IsNetworkReachable();
}

bool EventSocketServices::HasRecentlyReceivedMessage() const {
  return Clock::Current().Elapsed() - _lastMessageTime <= ConnectionFreshness;
}

Task<> EventSocketServices::RunLoop(CancellationToken cancel, CancellationToken stop) {
  Duration backOff{};
  while (true) {
    // Failed attempts in a row wait 500 ms, 1000 ms, 1500 ms and so on, reaching the 5000 ms limit
    // at the tenth. A close reason resets the pause, so the first retry after it waits 500 ms, on
    // top of the extra pause for a move.
    const std::optional<QString> closeReason = co_await RunConnection(cancel);
    if (stop.IsCancellationRequested()) co_return;
    if (closeReason) {
      backOff = {};
      if (EndIfFinal(*closeReason)) co_return;
      if (*closeReason == CloseReason::Move) co_await Delay(MovePause, stop);
    }
    AnnounceDisconnection();
    backOff = std::min(backOff + BackOffStep, LongestBackOff);
    co_await Delay(backOff, stop);
  }
}

// Answers the close reason of a connection that was up, and none for an attempt that failed.
Task<std::optional<QString>> EventSocketServices::RunConnection(CancellationToken cancel) {
  // Recorded for each connection, so that a later sign-in can tell whether the account has
  // changed.
  _userId = _broker.UserId();
  _transport = MakeTransport(_broker, LargestPush);
  // Subscribed before connecting, so that the first text is not missed.
  _transport->OnMessage.Subscribe(this, &EventSocketServices::HandleText);
  // Stays empty when connecting or processing throws, which makes the loop lengthen its pause
  // instead of resetting it.
  std::optional<QString> closeReason;
  try {
    co_await _transport->ConnectAsync(_url, cancel);
    AnnounceConnection();
    closeReason = co_await _transport->Process();
  } catch (const std::exception& failure) {
    qCInfo(NetworkLog, "The event socket could not connect: %s", failure.what());
  }
  _transport->Dispose();
  co_return closeReason;
}

bool EventSocketServices::EndIfFinal(const QString& closeReason) {
  if (closeReason == CloseReason::Unauthorized || closeReason == CloseReason::Duplicate) {
    ExecuteOnMainThread(this, [this] { OnAuthorizationFailed.Dispatch(); });
  } else if (closeReason == CloseReason::ForceClose) {
    // Must come before the disposal below, which would suppress the event.
    AnnounceDisconnection();
  } else {
    return false;
  }
  Dispose();
  // Set after the disposal, which clears it. The next sign-in reads it to revive the socket.
  _wasUnauthorized = closeReason == CloseReason::Unauthorized;
  return true;
}

Task<bool> EventSocketServices::AnswersPing(CancellationToken cancel) {
  // Replaced before the ping is written, so that the reply completes this check and not an earlier
  // one. Any received text counts as the reply, not just a pong, and a disconnection completes it
  // with false before the time-out.
  _connectionCheck = {};
  const Task<bool> heard = _connectionCheck.GetTask();
  Write(NetworkEventPacket::Ping());
  co_await WhenAny(heard, Delay(ConnectionCheckTimeout, cancel));
  cancel.ThrowIfCancellationRequested();
  if (!heard.IsDone()) co_return false;

  // The check ends in the middle of the socket's own work, where the caller must not run.
  co_await NextFrame(cancel);
  // The connection may have gone during the frame that was waited for, so it is tested once more.
  co_return heard.Result() && CanUseSocket();
}

void EventSocketServices::HandleText(const QString& text) {
  // Noted before parsing: even a text that turns out to be malformed shows that the server is
  // alive.
  _lastMessageTime = Clock::Current().Elapsed();
  _connectionCheck.SetResult(true);
  try {
    HandlePacket(NetworkEventPacket::Parse(text), text);
  } catch (const PacketError& error) {
    qCWarning(NetworkLog, "An event packet was dropped: %s.", error.what());
  }
}

void EventSocketServices::HandlePacket(const NetworkEventPacket& packet, const QString& text) {
  switch (packet.type) {
    case EventPacketType::Event:
      return QueueEvent(packet.data);
    case EventPacketType::AckedEvent:
      QueueEvent(packet.data);
      return Write(NetworkEventPacket::EventAck(packet.id));
    case EventPacketType::Query:
      QueueEvent(packet.data);
      return Write(NetworkEventPacket::QueryAck(packet.id, _broker.UserId()));
    case EventPacketType::QueryAck:
      QueueEvent(packet.data);
      return Write(NetworkEventPacket::Query(packet.id, _broker.UserId()));
    case EventPacketType::Api:
      return OnApiDataRecieved.Dispatch(packet.data);
    case EventPacketType::Ping:
      return Write(NetworkEventPacket::Pong());
    case EventPacketType::Pong:
      return;
    case EventPacketType::Settings:
      // Zero or a negative number keeps the earlier time-out, but the timer restarts either way.
      // With "timeout=20000" the interval becomes 10 s.
      if (const int timeout = packet.GetDataDictionary().Number(u"timeout"_s); timeout > 0) {
        _pingTimeout = std::chrono::milliseconds(timeout);
      }
      return _pingTimer.Start(KeepAliveTimer::DelayAfterSettings, _pingTimeout / 2);
    default:
      // A packet without a case above is passed on whole, first letter included, and a lone letter
      // is dropped.
      if (text.size() > 1) QueueEvent(text);
  }
}

void EventSocketServices::QueueEvent(const QString& text) {
  ExecuteOnMainThread(this, [this, text] { OnEventReceived.Dispatch(text); });
}

void EventSocketServices::Write(const NetworkEventPacket& packet) {
  if (_transport) _transport->Send(packet.Serialize());
}

void EventSocketServices::AnnounceConnection() {
  // The exchange lets only the change from down to up raise the event.
  if (std::exchange(_isConnected, true)) return;
  // Counts the connection itself as a message, so a call sent right after it needs no ping.
  _lastMessageTime = Clock::Current().Elapsed();
  ExecuteOnMainThread(this, [this] { OnConnect.Dispatch(); });
}

void EventSocketServices::AnnounceDisconnection() {
  // Done even when nothing is announced, so that a liveness check in progress ends at once.
  _connectionCheck.SetResult(false);
  if (_disposed || !std::exchange(_isConnected, false)) return;
  ExecuteOnMainThread(this, [this] { OnDisconnect.Dispatch(); });
}

}  // namespace zelmora::realtime
