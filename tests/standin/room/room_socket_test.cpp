/*
 * Plays a match over a socket that is lost just before the result goes out, then checks that a
 * second socket gets the result and that its coins agree with the account.
 */
#include <algorithm>

#include "../server/server_fixture.h"
#include "standin/room/rooms.h"

namespace zelmora::standin {
namespace {

using RoomSocketTest = ServerFixture;

TEST_F(RoomSocketTest, AResultMissedInACutIsResentAndAgreesWithTheAccount) {
  Rooms& rooms = Standin->Rooms();
  rooms.Script() = {
      .FirstSeat = 0, .Deals = {{.Hands = {WholeSuit(Card::Spades)}}}, .HandPerMatch = 2, .Autoplay = true};
  // The hook runs ahead of EndGameCmd, so the first client is already cut off when its match is
  // decided.
  rooms.Before("EndGameCmd", [&rooms] { rooms.Cut(); });
  const SignedIn user = SignIn();
  const int coinsAtFirst = Standin->Player().Coins;
  const std::string path = "core/ws/room/" + AsText(Get("matchmaking/request/1?isFourPlayer=true", user).Json());
  ASSERT_TRUE(AdvanceUntil([&rooms] { return rooms.HasRoom(); }, 1min));

  const auto first = Connect(user, path);
  first->Send(std::string(32, 'a'));
  ASSERT_TRUE(AdvanceUntil([&first] { return first->CloseReason.has_value(); }, 2min));
  // Only packets that start with R are numbered commands. Had 20 come, the client would
  // acknowledge "20;" and the missed result would have to arrive under "R21;0;".
  const auto received = std::ranges::count_if(first->Packets, [](const auto& packet) { return packet[0] == 'R'; });

  const auto second = Connect(user, path);
  const std::string acknowledgement = std::to_string(received) + ';';
  second->Send("O0;" + acknowledgement);
  second->Send("E0;" + acknowledgement);
  const std::string header = 'R' + std::to_string(received + 1) + ";0;";
  // The second socket may first get other packets, so the wait looks for the expected number on
  // the last one.
  ASSERT_TRUE(AdvanceUntil([&] { return !second->Packets.empty() && second->Packets.back().starts_with(header); }, 1s));
  const auto result = boost::json::parse(second->Packets.back().substr(header.size())).at("EndUsersResult").at(0);
  EXPECT_EQ(AsInt(result.at("CoinsAfter")), Standin->Player().Coins);
  EXPECT_GT(Standin->Player().Coins, coinsAtFirst);
}

}  // namespace
}  // namespace zelmora::standin
