/*
 * Runs the reliable session above the socket, in the client's or the server's role. Reliable
 * messages are numbered and kept in _sendQ until the peer acknowledges them, and _recId marks the
 * last one received in order. HandlePacket first lets the role's control method take the packets
 * that open or end a session; the rest refresh the connection, acknowledge kept messages and then
 * act by type. UpdateTime has to be called regularly, since pings and time-outs happen only there.
 */
#include "realtime/room/user_session.h"

#include <algorithm>
#include <utility>

#include <QUuid>

#include "platform/vocabulary.h"

namespace zelmora::realtime {

void UserSession::SetupClient() {
  _server = false;
  _sessionId = QUuid::createUuid().toString(QUuid::Id128);
}

void UserSession::SetupServer(std::chrono::milliseconds pingTimeout, std::chrono::milliseconds sessionTimeout) {
  _server = true;
  _pingTimeout = pingTimeout;
  _sessionTimeout = sessionTimeout;
}

void UserSession::SendMessage(const QString& message, bool reliable) {
  if (!reliable) return SendPacket(NetworkRoomPacket::Message(message));

  const auto packet = NetworkRoomPacket::ReliableMessage({.msgId = ++_sendId, .ackId = _recId}, message);
  // Kept before it is sent, because the acknowledgement may arrive while SendPacket is still
  // running.
  _sendQ.push_back(packet);
  // At the limit the oldest message is given up. HandleResendRequest later covers the gap with a
  // Skip.
  if (_sendQ.size() > BackPressure) _sendQ.pop_front();
  SendPacket(packet);
}

void UserSession::HandlePacket(const NetworkRoomPacket& packet) {
  if (_server ? HandleControlAsServer(packet) : HandleControlAsClient(packet)) return;

  _lastReceive = Clock::Current().Elapsed();
  // Comes before the packet is acted on, so listeners hear of the connection before its first
  // message, and answers are sent with the session marked as connected.
  MarkConnected();
  if (packet.HasAckId()) DropAcknowledged(packet.ackId);

  switch (packet.type) {
    case RoomPacketType::Resend:
      return HandleResendRequest(packet.ackId);
    case RoomPacketType::Message:
      return OnMessage.Dispatch(packet.data, false);
    case RoomPacketType::ReliableMessage:
      return HandleReliableMessage(packet);
    case RoomPacketType::Ping:
      SendPacket(NetworkRoomPacket::Pong(Numbers()));
      [[fallthrough]];
    case RoomPacketType::Pong:
      // The peer has sent more than has arrived here. With _recId at 5, a ping numbered 7 asks for
      // everything after 5.
      if (packet.msgId > _recId) SendPacket(NetworkRoomPacket::Resend(_recId));
      return;
    case RoomPacketType::Skip:
      // The peer no longer holds the packets up to this number, so they are passed over. The
      // maximum keeps a late Skip from moving the count back.
      _recId = std::max(_recId, packet.msgId);
      return;
    default:
      return;
  }
}

void UserSession::UpdateTime() {
  const Moment now = Clock::Current().Elapsed();
  const auto silence = now - _lastReceive;
  if (_connected && now - _lastSentPing >= _pingTimeout / 2) {
    SendPacket(NetworkRoomPacket::Ping(Numbers()));
    _lastSentPing = now;
  }
  // The shorter silence ends just the connection and leaves the numbers and kept messages for the
  // next one. The longer one below ends the session.
  if (silence >= _pingTimeout) HandleClientDisconnect();
  if (!_left && silence >= _sessionTimeout) Leave();
}

void UserSession::Leave() {
  // Sent before MarkLeft, because a listener of OnLeave may close the connection.
  SendPacket(NetworkRoomPacket::Leave());
  MarkLeft();
}

void UserSession::HandleClientDisconnect() {
  if (std::exchange(_connected, false)) OnDisconnect.Dispatch();
}

// The packets that open and end a session are no sign of life, in either role.
bool UserSession::HandleControlAsClient(const NetworkRoomPacket& packet) {
  switch (packet.type) {
    case RoomPacketType::Reject:
      MarkLeft();
      return true;
    case RoomPacketType::Accept:
      HandleAccept(packet.GetDataDictionary());
      return true;
    default:
      return false;
  }
}

bool UserSession::HandleControlAsServer(const NetworkRoomPacket& packet) {
  switch (packet.type) {
    case RoomPacketType::Leave:
      MarkLeft();
      return true;
    case RoomPacketType::Disconnect:
      HandleClientDisconnect();
      return true;
    case RoomPacketType::Connect:
      AdoptSessionId(packet.data);
      MarkConnected();
      SendPacket(NetworkRoomPacket::Accept(_sessionId, _pingTimeout, _sessionTimeout));
      return true;
    default:
      return false;
  }
}

void UserSession::HandleAccept(const DataDictionary& data) {
  // A time-out of zero or less would end every connection at its first step, so the one in force stays.
  const auto adopt = [&data](const QString& key, std::chrono::milliseconds& timeout) {
    if (const int value = data.Number(key); value > 0) timeout = std::chrono::milliseconds(value);
  };
  // Done before MarkConnected, since a listener of OnConnect may send at once and its message
  // needs a number from the adopted session.
  AdoptSessionId(data.Text(u"sessionId"_s));
  adopt(u"pingTimeout"_s, _pingTimeout);
  adopt(u"sessionTimeout"_s, _sessionTimeout);
  MarkConnected();
}

void UserSession::HandleReliableMessage(const NetworkRoomPacket& packet) {
  // With _recId at 5, packet 5 is a duplicate and is dropped, 6 is delivered, and 8 is discarded
  // with a request for everything after 5.
  if (packet.msgId <= _recId) return;
  if (packet.msgId - 1 > _recId) return SendPacket(NetworkRoomPacket::Resend(_recId));
  // Raised before the dispatch, so that a reply sent by the listener already acknowledges this
  // message.
  _recId = packet.msgId;
  OnMessage.Dispatch(packet.data, true);
}

void UserSession::HandleResendRequest(std::int64_t ackId) {
  if (_sendQ.empty()) return SendPacket(NetworkRoomPacket::Skip(Numbers()));

  // A copy, because a listener's answer may acknowledge packets while they are being sent.
  auto kept = _sendQ;
  const std::int64_t lastDropped = kept.front().msgId - 1;
  // If messages 11 to 20 are kept and the peer has 7, lastDropped is 10. The Skip moves the peer
  // to 10, so that it accepts 11 as the next in order.
  if (ackId < lastDropped) SendPacket(NetworkRoomPacket::Skip({.msgId = lastDropped, .ackId = _recId}));
  for (NetworkRoomPacket& packet : kept) {
    // The stored number dates from the first sending, and more may have been received since.
    packet.ackId = _recId;
    SendPacket(packet);
  }
}

// Numbers rise from front to back, so the loop can stop at the first one above ackId. A repeated
// or older acknowledgement removes nothing.
void UserSession::DropAcknowledged(std::int64_t ackId) {
  while (!_sendQ.empty() && _sendQ.front().msgId <= ackId) _sendQ.pop_front();
}

void UserSession::AdoptSessionId(const QString& sessionId) {
  // The same id means a reconnection, which goes on with its numbers and kept messages. A
  // different id starts the count afresh, and a first id leaves what was already queued.
  if (!_sessionId.isNull() && _sessionId != sessionId) {
    _sendId = 0;
    _recId = 0;
    _sendQ.clear();
  }
  _sessionId = sessionId;
}

void UserSession::MarkConnected() {
  if (!std::exchange(_connected, true)) OnConnect.Dispatch();
}

void UserSession::MarkLeft() {
  if (!std::exchange(_left, true)) OnLeave.Dispatch();
}

}  // namespace zelmora::realtime
