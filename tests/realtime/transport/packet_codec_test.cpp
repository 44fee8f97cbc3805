/*
 * Checks the text forms of room and event packets, and the key=value dictionary that some of them
 * carry. Each table row pairs a packet with its text and is used in both directions, so writing
 * and reading cannot drift apart. The two packet kinds are separate grammars that share letters: R
 * opens a reliable message in a room, but a query's acknowledgement among events.
 */
#include <gtest/gtest.h>

#include "realtime/events/network_event_packet.h"
#include "realtime/room/network_room_packet.h"
#include "support/printers.h"

namespace zelmora::realtime {
namespace {

using namespace std::chrono_literals;

// Ids must be wider than 32 bits, as 9000000000 shows. Only the first two semicolons separate, so
// "R7;3;x;y" gives the data "x;y". A resend carries no message id of its own and writes 0. An
// unknown letter such as Z is kept as it came and is not refused.
TEST(RoomPacket, HasOneTextFormInBothDirections) {
  using Packet = NetworkRoomPacket;
  const std::pair<Packet, QString> cases[]{
      {Packet::ReliableMessage({.msgId = 7, .ackId = 3}, "x;y"), "R7;3;x;y"},
      {Packet::Ping({.msgId = 9'000'000'000, .ackId = 3}), "P9000000000;3;"},
      {Packet::Pong({.msgId = 2, .ackId = 1}), "O2;1;"},
      {Packet::Resend(12), "E0;12;"},
      {Packet::Skip({.msgId = 40, .ackId = 12}), "S40;12;"},
      {Packet::Message({}), "M"},
      {Packet::Connect("ab"), "Cab"},
      {Packet::Accept("ab", 12s, 300s), "AsessionId=ab;pingTimeout=12000;sessionTimeout=300000"},
      {Packet::Reject(), "J"},
      {Packet::Disconnect(), "D"},
      {Packet::Leave(), "L"},
      {{.type = RoomPacketType{u'Z'}, .data = "abc"}, "Zabc"},
  };
  for (const auto& [packet, text] : cases) {
    EXPECT_EQ(packet.Serialize(), text);
    EXPECT_EQ(Packet::Parse(text), packet) << text.toStdString();
  }
  // The last text holds 2^63, one more than a signed 64-bit id can take, so overflow throws
  // instead of wrapping.
  for (const char* text : {"", "R5", "R5;1", "P;;", "Rx;1;", "R9223372036854775808;0;"}) {
    EXPECT_THROW(Packet::Parse(QString(text)), PacketError) << text;
  }
}

TEST(EventPacket, HasOneTextFormInBothDirections) {
  using Packet = NetworkEventPacket;
  // An id ends at the first semicolon and may be empty. An event without an id keeps its whole
  // text, leading semicolon included.
  const std::pair<Packet, QString> cases[]{
      {Packet::AckedEvent("7", ""), "A7;"},
      {Packet::AckedEvent("", "x"), "A;x"},
      {Packet::Event(";a;b"), "E;a;b"},
      {Packet::API("12", "x;y"), "I12;x;y"},
      {Packet::EventAck("abc"), "Kabc"},
      {Packet::Query("9", "u1"), "Q9;u1"},
      {Packet::Ping(), "P"},
      {Packet::QueryAck("9", "u1"), "R9;u1"},
      {Packet::Pong(), "O"},
      {Packet::Settings(12s), "Stimeout=12000"},
  };
  for (const auto& [packet, text] : cases) {
    EXPECT_EQ(packet.Serialize(), text);
    EXPECT_EQ(Packet::Parse(text), packet) << text.toStdString();
  }
  // This holds in one direction only, since the ignored tail is not written back, so it cannot be
  // a table row.
  EXPECT_EQ(Packet::Parse(u"Pxyz"), Packet::Ping());
  for (const char* text : {"", "A", "I1", "Q1", "R5"}) EXPECT_THROW(Packet::Parse(QString(text)), PacketError) << text;
}

TEST(DataDictionary, ReadsPairsAndRefusesAnythingElse) {
  // Text after a second equals sign is dropped: "x=1=2" reads as "1".
  const DataDictionary data(u"timeout=5000;x=1=2");
  EXPECT_EQ(data.Number("timeout"), 5000);
  EXPECT_EQ(data.Text("x"), "1");
  EXPECT_THROW(data.Text("y"), PacketError);
  // A trailing semicolon leaves an empty pair, and a repeated key has no single value, so both are
  // refused.
  for (const char* text : {"", "timeout", "a=1;", "a=1;a=2"}) EXPECT_THROW(DataDictionary{QString(text)}, PacketError);
}

}  // namespace
}  // namespace zelmora::realtime
