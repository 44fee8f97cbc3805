#pragma once

#include <chrono>

#include <QString>

#include "realtime/transport/string_cursor.h"

namespace zelmora::realtime {

/// The first letter of an event packet. A letter outside the list is kept as it came.
enum class EventPacketType : char16_t {
  AckedEvent = u'A',
  Event = u'E',
  Api = u'I',
  EventAck = u'K',
  Pong = u'O',
  Ping = u'P',
  Query = u'Q',
  QueryAck = u'R',
  Settings = u'S',
};

/// One packet of the event socket: its letter, then "id;data" (A, I, Q, R), data (E, S), an id (K) or nothing (O, P).
struct NetworkEventPacket {
  EventPacketType type{};
  QString id;
  QString data;

  /// Throws `PacketError` for a text that is no packet.
  static NetworkEventPacket Parse(QStringView text);

  static NetworkEventPacket Ping();
  static NetworkEventPacket Pong();
  static NetworkEventPacket Event(QString data);
  static NetworkEventPacket AckedEvent(QString id, QString data);
  static NetworkEventPacket EventAck(QString id);
  static NetworkEventPacket Query(QString replySubject, QString userId);
  static NetworkEventPacket QueryAck(QString replySubject, QString userId);
  static NetworkEventPacket API(QString id, QString data);
  static NetworkEventPacket Settings(std::chrono::milliseconds pingTimeout);

  QString Serialize() const;
  DataDictionary GetDataDictionary() const { return DataDictionary(data); }

  bool operator==(const NetworkEventPacket&) const = default;
};

}  // namespace zelmora::realtime
