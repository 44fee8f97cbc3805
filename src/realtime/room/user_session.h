#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

#include "platform/async/event.h"
#include "platform/time/clock.h"
#include "realtime/room/network_room_packet.h"

namespace zelmora::realtime {

/// The reliable, ordered packet session of one room, independent of any transport. It keeps what it sent until that is
/// acknowledged, delivers what it receives once and in order, pings, and notices silence. Events are raised in the
/// middle of the step that causes them. It starts in the server's role.
class UserSession {
 public:
  /// The most unacknowledged packets that are kept for resending.
  static constexpr std::size_t BackPressure = 100;

  Event<NetworkRoomPacket> OnSend;
  Event<QString, bool> OnMessage;  ///< A game message, and whether it came reliably.
  Event<> OnConnect;
  Event<> OnDisconnect;
  Event<> OnLeave;

  /// Takes the client's role, under a new random session id.
  void SetupClient();
  void SetupServer(std::chrono::milliseconds pingTimeout, std::chrono::milliseconds sessionTimeout);

  void SendMessage(const QString& message, bool reliable);
  void SendPacket(const NetworkRoomPacket& packet) { OnSend.Dispatch(packet); }
  /// Throws `PacketError` for an accept packet with incomplete data.
  void HandlePacket(const NetworkRoomPacket& packet);
  /// One keep-alive step.
  void UpdateTime();
  void Leave();
  void HandleClientConnect() { SendPacket(NetworkRoomPacket::Connect(_sessionId)); }
  void HandleClientDisconnect();

  const QString& SessionId() const { return _sessionId; }
  std::chrono::milliseconds PingTimeout() const { return _pingTimeout; }

 private:
  using Moment = decltype(Clock::Current().Elapsed());

  bool HandleControlAsClient(const NetworkRoomPacket& packet);
  bool HandleControlAsServer(const NetworkRoomPacket& packet);
  void HandleAccept(const DataDictionary& data);
  void HandleReliableMessage(const NetworkRoomPacket& packet);
  void HandleResendRequest(std::int64_t ackId);
  void DropAcknowledged(std::int64_t ackId);
  void AdoptSessionId(const QString& sessionId);
  void MarkConnected();
  void MarkLeft();
  /// The last number sent, and the last received in order.
  SequenceNumbers Numbers() const { return {.msgId = _sendId, .ackId = _recId}; }

  Moment _lastSentPing = Clock::Current().Elapsed();
  Moment _lastReceive = _lastSentPing;
  bool _connected = false;
  bool _left = false;
  bool _server = true;
  std::int64_t _sendId = 0;
  std::int64_t _recId = 0;
  QString _sessionId;
  std::deque<NetworkRoomPacket> _sendQ;
  std::chrono::milliseconds _pingTimeout{12'000};
  std::chrono::milliseconds _sessionTimeout{300'000};
};

}  // namespace zelmora::realtime
