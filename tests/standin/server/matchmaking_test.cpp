#include <QProcess>

#include "standin/friends/friends.h"
#include "standin/gofish/go_fish_wire.h"
#include "standin/room/rooms.h"
#include "standin/server/server_fixture.h"
#include "support/paths.h"

namespace zelmora::standin {

/// Two people with open event sockets.
class StandinMatchmaking : public ServerFixture {
 protected:
  std::string Search(const SignedIn& user, int room = 1) {
    return AsText(Get("matchmaking/request/" + std::to_string(room) + "?isFourPlayer=true", user).Json());
  }
  static JsonValue LastTracker(const RawSocket& socket) {
    // With no push yet, the index wraps to a huge number and at() throws, so the test fails
    // instead of reading past the end.
    const auto pushes = socket.Pushes(PushKind::TrackerChange);
    return pushes.at(pushes.size() - 1);
  }
  int CoinsOf(const SignedIn& user) { return Standin->Accounts().Get(user.Id).Coins; }

  // Members are initialised in this order, so each person has a token before the socket that needs
  // it opens. The server in the base class exists before either.
  SignedIn Ali = SignIn("Ali's phone");
  SignedIn Sara = SignIn("Sara's phone");
  std::unique_ptr<RawSocket> AliSocket = Connect(Ali);
  std::unique_ptr<RawSocket> SaraSocket = Connect(Sara);
};

TEST_F(StandinMatchmaking, PeopleShareATableThatBotsFill) {
  const auto id = Search(Ali);
  Advance(2s);
  EXPECT_EQ(Search(Sara), id);
  // Searching costs nothing by itself: two seconds in, the fee is still unpaid.
  EXPECT_EQ(CoinsOf(Ali), 1000);
  // Ali has now waited 5 s and Sara 3 s, and the table they share is complete.
  Advance(3s);

  const auto tracker = LastTracker(*AliSocket);
  EXPECT_EQ(tracker, LastTracker(*SaraSocket));
  EXPECT_EQ(AsText(tracker.at("id")), id);
  EXPECT_EQ(tracker.at("matched"), true);
  std::vector<std::string> seated;
  for (const auto& participant : tracker.at("participants").as_array())
    seated.push_back(AsText(participant.at("userId")));
  // People sit in the order in which they searched, and bots take the seats left over.
  EXPECT_THAT(seated, testing::ElementsAre(Ali.Id, Sara.Id, testing::StartsWith("bot-"), testing::StartsWith("bot-")));
  EXPECT_EQ(CoinsOf(Ali), 950);
  EXPECT_EQ(CoinsOf(Sara), 950);
  // Once matched, a search can no longer be cancelled, so the fee of 50 stays paid.
  EXPECT_EQ(Get("matchmaking/cancel/" + id + "?mmWaitSec=5", Ali).Json(), false);
  EXPECT_EQ(Get("user/checkSession/1", Ali).Json(), true);
  EXPECT_EQ(Get("user/checkSession/2", Ali).Json(), false);
}

TEST_F(StandinMatchmaking, ASearchThatIsCancelledOrRunsOutCostsNothing) {
  Standin->Matchmaking().BotsJoin = false;
  const auto id = Search(Ali);
  Search(Sara);
  EXPECT_EQ(Get("matchmaking/cancel/" + id + "?mmWaitSec=0", Ali).Json(), true);
  // Ali's tracker ended with the cancellation, while Sara's search goes on alone until its
  // thirtieth second.
  Advance(29s);
  EXPECT_EQ(LastTracker(*AliSocket).at("ended"), true);
  EXPECT_EQ(LastTracker(*SaraSocket).at("ended"), false);

  Advance(1s);
  EXPECT_EQ(LastTracker(*SaraSocket).at("ended"), true);
  EXPECT_EQ(LastTracker(*SaraSocket).at("matched"), false);
  EXPECT_EQ(CoinsOf(Ali) + CoinsOf(Sara), 2000);
  // The refusal is HTTP's Payment Required, given to someone who still holds all 1000 coins.
  EXPECT_EQ(Get("matchmaking/request/7?isFourPlayer=true", Ali).Status(), 402);
}

TEST_F(StandinMatchmaking, AWinPaysAndALossCostsTrophies) {
  const RoomSetup room{.Id = "t", .LobbyRoomId = 4, .Seats = {Ali.Id, "bot-1", Sara.Id, "bot-2"}};
  Standin->Accounts().Get(Sara.Id).Trophy = 5;
  auto& ledger = Standin->Results();
  // Begin has to come before Settle, because it takes the fee: both people drop from 1000 to 700
  // coins. The winner then gets 600, ending at 1300, and the loser stays at 700.
  ledger.Begin(room, Standin->Content().Room(4));
  const auto win = ledger.Settle(room, {.UserId = Ali.Id, .Won = true, .TrophyActions = {{1, 2}}});
  const auto loss = ledger.Settle(room, {.UserId = Sara.Id, .TrophyActions = {{1, 1}}});

  EXPECT_EQ(win.at("CoinsBefor"), 700);
  EXPECT_EQ(win.at("CoinsAfter"), 1300);
  EXPECT_EQ(win.at("ChipsAfter"), 75);
  // The winner's sum is 93. Sara's 5 trophies, set above, end at 0.
  EXPECT_EQ(win.at("TrophyAfter"), 50 + 2 * 20 + 3);
  EXPECT_EQ(loss.at("CoinsAfter"), 700);
  EXPECT_EQ(loss.at("TrophyAfter"), 0);
  EXPECT_EQ(Get("user/checkSession/4", Ali).Json(), false);

  EXPECT_EQ(win.at("UserNewLvlsAndPrizes").at("UserNewXpLevel").at("LevelTitle"), "2");
  EXPECT_EQ(ParseStrictly(go_fish_wire::End(Ali.Id, 0, true, 5, win)).at("EndGameResult").at("userXpLevelId"),
            win.at("UserNewLvlsAndPrizes").at("UserNewXpLevel").at("LevelId"));
  // A prize can be consumed once. It adds 100 coins to Ali's 1300, and the second request finds
  // nothing and adds nothing.
  EXPECT_EQ(Post("user/userPrizeConsume", R"({"prizeId":1})", Ali).Status(), 200);
  EXPECT_EQ(Post("user/userPrizeConsume", R"({"prizeId":1})", Ali).Status(), 404);
  EXPECT_EQ(CoinsOf(Ali), 1400);
}

TEST_F(StandinMatchmaking, WhoeverNeverComesToTheTableGetsTheFeeBack) {
  Search(Ali);
  // The drop to 950 shows that the match was made. Ali never connects to its room, so the fee
  // comes back and the session closes.
  ASSERT_TRUE(AdvanceUntil([this] { return CoinsOf(Ali) == 950; }));
  EXPECT_TRUE(AdvanceUntil([this] { return CoinsOf(Ali) == 1000; }, 10min));
  EXPECT_EQ(Get("user/checkSession/1", Ali).Json(), false);
}

TEST_F(StandinMatchmaking, ASinglePlayerRoomIsPaidOnceAndCanBeResumed) {
  const auto created = Call(*AliSocket, Ali, 6, 12, 8).at("Data");
  EXPECT_EQ(created.at("Participants").as_array().size(), 4);
  EXPECT_EQ(Call(*AliSocket, Ali, 6, 13, JsonValue(Ali.Id)).at("Data"), created);
  // The room costs 20 coins, and fetching it again with the second call neither charges again nor
  // changes its data.
  EXPECT_EQ(CoinsOf(Ali), 980);
  EXPECT_FALSE(Call(*SaraSocket, Sara, 6, 13, JsonValue(Sara.Id)).at("Error").is_null());
  // Knowing the tracker is not enough to enter: Sara has no seat in Ali's room.
  EXPECT_EQ(Connect(Sara, "core/ws/room/" + AsText(created.at("Tracker")))->CloseReason, "REJECT");
}

TEST_F(StandinMatchmaking, ARoomRefusesAndSaysAnythingOnDemand) {
  const auto path = "core/ws/room/" + AsText(Call(*AliSocket, Ali, 6, 12, 8).at("Data").at("Tracker"));
  Standin->Rooms().Refuse("MOVE");
  EXPECT_EQ(Connect(Ali, path)->CloseReason, "MOVE");

  Standin->Rooms().Restore();
  const auto socket = Connect(Ali, path);
  Standin->Rooms().SendPacket("R5");
  Settle();
  EXPECT_THAT(socket->Packets, testing::ElementsAre("P0;0;", "R5"));
}

TEST_F(StandinMatchmaking, APrivateRoomWaitsForItsGuest) {
  // The first raw string ends just after an opening quote and the second begins with the closing
  // one, so the id lands between them as a JSON string.
  const auto room = Post("matchmaking/pwf/create", R"({"Rounds":5,"InvitedUsers":[")" + Sara.Id + R"("]})", Ali).Json();
  // A public search is filled with bots within five seconds, but here a whole minute leaves the
  // host alone.
  Advance(1min);
  EXPECT_EQ(LastTracker(*AliSocket).at("participants").as_array().size(), 1);

  const auto code = AsText(SaraSocket->Pushes(PushKind::FriendlyInvitationSend).at(0).at("MatchToken"));
  EXPECT_EQ(Get("matchmaking/pwf/join/" + code, Sara).Json().at("TrackerId"), room.at("TrackerId"));
  Advance(5s);
  EXPECT_EQ(LastTracker(*SaraSocket).at("matched"), true);
  EXPECT_EQ(SaraSocket->Pushes(PushKind::FriendlyInvitationsUpdate).back(), JsonArray());
  // The invitation is used up once the match is made, so its code no longer leads anywhere.
  EXPECT_EQ(Get("matchmaking/pwf/join/" + code, Sara).Status(), 404);
}

TEST(StandinProgram, AClientMadeOfOtherPeoplesLibrariesSignsInFindsAMatchAndIsDealtCards) {
  QProcess client;
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(u"/usr/bin/python3"_s, {test::SourcePath(u"tests/standin/server/outside_client.py"_s),
                                       test::ProgramPath(u"kesharo-standin"_s)});
  ASSERT_TRUE(client.waitForFinished(120'000));
  // Both output channels are merged, so a failure also prints the client's error text. Only the
  // ending is compared, which leaves earlier output free to change.
  EXPECT_THAT(client.readAll().toStdString(), testing::EndsWith("dealt 5 cards to each of 4 seats\n"));
  EXPECT_EQ(client.exitCode(), 0);
}

}  // namespace zelmora::standin
