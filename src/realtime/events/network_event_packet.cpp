/*
 * Converts between the text of an event packet and its fields. The first letter selects the
 * layout, and parsing and serializing group the letters the same way, so a new letter with an id
 * has to be added to both. The factory methods fill just the fields that their letter's layout
 * writes.
 */
#include "realtime/events/network_event_packet.h"

#include <utility>

#include "platform/vocabulary.h"

namespace zelmora::realtime {

NetworkEventPacket NetworkEventPacket::Parse(QStringView text) {
  StringCursor cursor(text);
  // The letter is cast without a check, so an unlisted one becomes a value without a name and
  // leaves the id and data empty.
  NetworkEventPacket packet{.type = EventPacketType{cursor.Read(1).front().unicode()}};
  switch (packet.type) {
    case EventPacketType::AckedEvent:
    case EventPacketType::Api:
    case EventPacketType::Query:
    case EventPacketType::QueryAck:
      // The id ends at the first semicolon and the data may hold more: "A7;x;y" gives the id "7"
      // and the data "x;y".
      packet.id = cursor.ReadTo(u';').toString();
      [[fallthrough]];
    case EventPacketType::Event:
    case EventPacketType::Settings:
      packet.data = cursor.ReadToEnd().toString();
      break;
    case EventPacketType::EventAck:
      packet.id = cursor.ReadToEnd().toString();
      break;
    default:
      break;
  }
  return packet;
}

NetworkEventPacket NetworkEventPacket::Ping() {
  return {.type = EventPacketType::Ping};
}

NetworkEventPacket NetworkEventPacket::Pong() {
  return {.type = EventPacketType::Pong};
}

NetworkEventPacket NetworkEventPacket::Event(QString data) {
  return {.type = EventPacketType::Event, .data = std::move(data)};
}

NetworkEventPacket NetworkEventPacket::AckedEvent(QString id, QString data) {
  return {.type = EventPacketType::AckedEvent, .id = std::move(id), .data = std::move(data)};
}

NetworkEventPacket NetworkEventPacket::EventAck(QString id) {
  return {.type = EventPacketType::EventAck, .id = std::move(id)};
}

NetworkEventPacket NetworkEventPacket::Query(QString replySubject, QString userId) {
  return {.type = EventPacketType::Query, .id = std::move(replySubject), .data = std::move(userId)};
}

NetworkEventPacket NetworkEventPacket::QueryAck(QString replySubject, QString userId) {
  return {.type = EventPacketType::QueryAck, .id = std::move(replySubject), .data = std::move(userId)};
}

NetworkEventPacket NetworkEventPacket::API(QString id, QString data) {
  return {.type = EventPacketType::Api, .id = std::move(id), .data = std::move(data)};
}

NetworkEventPacket NetworkEventPacket::Settings(std::chrono::milliseconds pingTimeout) {
  // One minute becomes "timeout=60000", the key and unit that the socket reads back from a
  // settings packet.
  return {.type = EventPacketType::Settings, .data = u"timeout="_s + QString::number(pingTimeout.count())};
}

QString NetworkEventPacket::Serialize() const {
  const QChar letter(static_cast<char16_t>(type));
  switch (type) {
    case EventPacketType::AckedEvent:
    case EventPacketType::Api:
    case EventPacketType::Query:
    case EventPacketType::QueryAck:
      // Nothing is escaped, so an id must not contain a semicolon, or parsing would cut it short
      // and move the rest into the data.
      return letter + id + u';' + data;
    case EventPacketType::Pong:
    case EventPacketType::Ping:
      return letter;
    case EventPacketType::EventAck:
      return letter + id;
    // Covers events, settings and unlisted letters. A parsed packet of the last kind has no data,
    // so just its letter is written.
    default:
      return letter + data;
  }
}

}  // namespace zelmora::realtime
