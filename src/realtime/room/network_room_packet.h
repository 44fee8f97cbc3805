#pragma once

#include <chrono>
#include <cstdint>

#include <QString>

#include "realtime/transport/string_cursor.h"

namespace zelmora::realtime {

/// The first letter of a room packet. A letter outside the list is kept as it came.
enum class RoomPacketType : char16_t {
  Ping = u'P',
  Pong = u'O',
  ReliableMessage = u'R',
  Message = u'M',
  Resend = u'E',
  Skip = u'S',
  Connect = u'C',
  Accept = u'A',
  Reject = u'J',
  Disconnect = u'D',
  Leave = u'L',
};

/// One packet of the room socket: its letter, for E, O, P, R and S "msgId;ackId;", and then its data.
struct NetworkRoomPacket {
  RoomPacketType type{};
  std::int64_t msgId = 0;  ///< The sender's sequence number.
  std::int64_t ackId = 0;  ///< The highest sequence number that the sender has received in order.
  QString data;

  /// Throws `PacketError` for a text that is no packet.
  static NetworkRoomPacket Parse(QStringView text);
  static RoomPacketType PeekType(QStringView text);

  // The builders take the acknowledgement first, although the wire has it second.
  static NetworkRoomPacket Ping(std::int64_t ackId, std::int64_t msgId);
  static NetworkRoomPacket Pong(std::int64_t ackId, std::int64_t msgId);
  static NetworkRoomPacket ReliableMessage(std::int64_t ackId, std::int64_t msgId, QString data);
  static NetworkRoomPacket Resend(std::int64_t ackId);
  static NetworkRoomPacket Skip(std::int64_t ackId, std::int64_t msgId);
  static NetworkRoomPacket Message(QString data);
  static NetworkRoomPacket Connect(QString sessionId);
  static NetworkRoomPacket Accept(const QString& sessionId, std::chrono::milliseconds pingTimeout,
                                  std::chrono::milliseconds sessionTimeout);
  static NetworkRoomPacket Reject();
  static NetworkRoomPacket Disconnect();
  static NetworkRoomPacket Leave();

  QString Serialize() const;
  bool HasMsgId() const;
  bool HasAckId() const;
  DataDictionary GetDataDictionary() const { return DataDictionary(data); }

  bool operator==(const NetworkRoomPacket&) const = default;
};

}  // namespace zelmora::realtime
