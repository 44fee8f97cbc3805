/*
 * Turns room packets into wire text and back. HasAckId decides for both Parse and Serialize
 * whether the two numbers stand between the letter and the data, which keeps the two directions in
 * step. The named makers fill in just the fields that their type uses, and the others keep their
 * defaults.
 */
#include "realtime/room/network_room_packet.h"

#include <utility>

#include "platform/vocabulary.h"

namespace zelmora::realtime {
namespace {

std::int64_t ReadSequenceNumber(StringCursor& cursor) {
  bool isNumber = false;
  const std::int64_t number = cursor.ReadTo(u';').toLongLong(&isNumber);
  // The conversion also fails for an empty field and for a value beyond 64 bits, so those packets
  // are rejected too.
  if (!isNumber) throw PacketError("the packet's sequence number is not a number");
  return number;
}

}  // namespace

// The text "R5;3;hi" gives a ReliableMessage with msgId 5, ackId 3 and data "hi". The data runs to
// the end of the text, so it may hold semicolons of its own.
NetworkRoomPacket NetworkRoomPacket::Parse(QStringView text) {
  NetworkRoomPacket packet{.type = PeekType(text)};
  StringCursor cursor(text);
  cursor.Skip(1);
  if (packet.HasAckId()) {
    packet.msgId = ReadSequenceNumber(cursor);
    packet.ackId = ReadSequenceNumber(cursor);
  }
  if (!cursor.IsEnded()) packet.data = cursor.ReadToEnd().toString();
  return packet;
}

RoomPacketType NetworkRoomPacket::PeekType(QStringView text) {
  // A letter without a name still yields a packet: HasAckId is false for it, so whatever follows
  // the letter becomes data.
  return RoomPacketType{StringCursor(text).Read(1).front().unicode()};
}

NetworkRoomPacket NetworkRoomPacket::Ping(SequenceNumbers numbers) {
  return {.type = RoomPacketType::Ping, .msgId = numbers.msgId, .ackId = numbers.ackId};
}

NetworkRoomPacket NetworkRoomPacket::Pong(SequenceNumbers numbers) {
  return {.type = RoomPacketType::Pong, .msgId = numbers.msgId, .ackId = numbers.ackId};
}

NetworkRoomPacket NetworkRoomPacket::ReliableMessage(SequenceNumbers numbers, QString data) {
  return {
      .type = RoomPacketType::ReliableMessage, .msgId = numbers.msgId, .ackId = numbers.ackId, .data = std::move(data)};
}

NetworkRoomPacket NetworkRoomPacket::Resend(std::int64_t ackId) {
  // Serialize writes the unset msgId as well, so Resend(7) goes out as "E0;7;".
  return {.type = RoomPacketType::Resend, .ackId = ackId};
}

NetworkRoomPacket NetworkRoomPacket::Skip(SequenceNumbers numbers) {
  return {.type = RoomPacketType::Skip, .msgId = numbers.msgId, .ackId = numbers.ackId};
}

NetworkRoomPacket NetworkRoomPacket::Message(QString data) {
  return {.type = RoomPacketType::Message, .data = std::move(data)};
}

NetworkRoomPacket NetworkRoomPacket::Connect(QString sessionId) {
  return {.type = RoomPacketType::Connect, .data = std::move(sessionId)};
}

NetworkRoomPacket NetworkRoomPacket::Accept(const QString& sessionId, std::chrono::milliseconds pingTimeout,
                                            std::chrono::milliseconds sessionTimeout) {
  // The three-argument form of arg fills the places in one pass, so a "%2" inside the session id
  // is not replaced in its turn.
  return {.type = RoomPacketType::Accept,
          .data = u"sessionId=%1;pingTimeout=%2;sessionTimeout=%3"_s.arg(
              sessionId, QString::number(pingTimeout.count()), QString::number(sessionTimeout.count()))};
}

NetworkRoomPacket NetworkRoomPacket::Reject() {
  return {.type = RoomPacketType::Reject};
}

NetworkRoomPacket NetworkRoomPacket::Disconnect() {
  return {.type = RoomPacketType::Disconnect};
}

NetworkRoomPacket NetworkRoomPacket::Leave() {
  return {.type = RoomPacketType::Leave};
}

QString NetworkRoomPacket::Serialize() const {
  QString text(QChar(static_cast<char16_t>(type)));
  if (HasAckId()) text += QString::number(msgId) + u';' + QString::number(ackId) + u';';
  return text + data;
}

bool NetworkRoomPacket::HasMsgId() const {
  using enum RoomPacketType;
  return type == Pong || type == Ping || type == ReliableMessage || type == Skip;
}

// A new type that carries the numbers must be named here or in HasMsgId. Otherwise Parse would
// leave them in the data and Serialize would not write them.
bool NetworkRoomPacket::HasAckId() const {
  return HasMsgId() || type == RoomPacketType::Resend;
}

}  // namespace zelmora::realtime
