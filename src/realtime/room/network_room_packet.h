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

/// The two numbers of a sequenced packet, in the order in which the wire writes them.
struct SequenceNumbers {
  std::int64_t msgId = 0;  ///< The sender's sequence number of the packet.
  std::int64_t ackId = 0;  ///< The highest sequence number that the sender has received in order.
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

  static NetworkRoomPacket Ping(SequenceNumbers numbers);
  static NetworkRoomPacket Pong(SequenceNumbers numbers);
  static NetworkRoomPacket ReliableMessage(SequenceNumbers numbers, QString data);
  /// Its message number is always 0.
  static NetworkRoomPacket Resend(std::int64_t ackId);
  static NetworkRoomPacket Skip(SequenceNumbers numbers);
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
