/*
 * Talks to the event socket as a client does and checks pings, pushes, calls and what is recorded
 * as a violation. Packets take effect only once the test lets the exchange settle, so Settle
 * stands between a Send and what is expected of it.
 */
#include "standin/server/server_fixture.h"

namespace zelmora::standin {

using StandinEvents = ServerFixture;

TEST_F(StandinEvents, AnswersPingsUntilMutedAndKeepsOneConnectionForAUser) {
  const auto user = SignIn();
  const auto first = Connect(user);
  first->Send("P");
  Settle();
  Standin->Events().Mute(user.Id);
  first->Send("P");
  Settle();
  // Two pings were sent but only one "O" came back, since the second ping fell after the mute.
  EXPECT_THAT(first->Packets, testing::ElementsAre("Stimeout=60000", "O"));

  const auto second = Connect(user);
  EXPECT_EQ(first->CloseReason, "DUPLICATE");
  EXPECT_EQ(second->CloseReason, std::nullopt);
}

TEST_F(StandinEvents, APushThatWasNotAcknowledgedComesAgainAfterACut) {
  const auto user = SignIn();
  const auto first = Connect(user);
  Standin->Push(PushKind::LiveOpsRefund, 1);
  Standin->Push(PushKind::LiveOpsRefund, 2);
  // This acknowledges the first push alone. The second stays outstanding and the third is pushed
  // while nobody is connected, so the next connection gets 2 and 3 but not 1.
  first->Send("K1");
  Settle();
  Standin->Events().Cut(user.Id);
  Standin->Push(PushKind::LiveOpsRefund, 3);
  Settle();

  EXPECT_EQ(first->CloseReason, "");
  EXPECT_THAT(Connect(user)->Pushes(PushKind::LiveOpsRefund), testing::ElementsAre(2, 3));
}

TEST_F(StandinEvents, EveryCallHasAnAnswerUnderItsOwnMethod) {
  const auto user = SignIn();
  const auto socket = Connect(user);
  const std::string ownId = '"' + user.Id + '"';
  // Each row holds a service, a method and the data for it. Method numbers run on across the
  // services.
  const std::vector<std::tuple<int, int, std::string>> calls{
      {0, 1, R"("")"},
      {0, 2, R"("")"},
      {1, 3, R"({"groupId":5000000000})"},
      {2, 4, ownId},
      {2, 5, R"({"UserId":"u","PackageId":201,"IAPGatewayType":1,"Receipt":{"market":"m","userId":"u","appPackage":"a",
                 "sku":"coins_500","token":"t","metaData":null,"toman":0,"cents":0}})"},
      {3, 6, "1"},
      {3, 7, "1"},
      {3, 8, ownId},
      {3, 9, "1"},
      {4, 10, R"("token")"},
      {5, 11, R"({"AppVersion":"1","Action":4,"Step":1})"},
      {6, 12, "8"},
      {6, 13, ownId}};
  for (const auto& [service, method, data] : calls) {
    const auto answer = Call(*socket, user, service, method, boost::json::parse(data));
    EXPECT_EQ(answer.at("Type"), method);
    // Exactly one of Data and Error may be null: an answer with both or with neither fails.
    EXPECT_NE(answer.at("Data").is_null(), answer.at("Error").is_null()) << answer;
  }
}

TEST_F(StandinEvents, RecordsPacketsThatNoClientShouldSend) {
  const auto user = SignIn();
  const auto socket = Connect(user);
  const auto call = "I" + user.Id + ";";
  // Besides broken packets, this covers another user's id, members in the wrong order, method 4
  // under service 3 although it belongs to 2, and a text where method 6 takes a number. Each must
  // leave exactly one violation.
  for (const auto& packet : std::vector<std::string>{"", "X", R"(Iother;{"ServiceType":2,"Method":4,"Data":""})",
                                                     call + "{", call + R"({"Method":4,"ServiceType":2,"Data":""})",
                                                     call + R"({"ServiceType":3,"Method":4,"Data":""})",
                                                     call + R"({"ServiceType":3,"Method":6,"Data":"7"})"}) {
    socket->Send(packet);
    Settle();
    EXPECT_EQ(Standin->Violations().Take().size(), 1) << packet;
  }
  // These bypass the client's own Send, so even a ping is a violation, once as text and once as
  // binary.
  socket->Socket.sendTextMessage(u"P"_s);
  socket->Socket.sendBinaryMessage("P");
  Settle();
  EXPECT_EQ(Standin->Violations().Take().size(), 2);
}

TEST_F(StandinEvents, CallsFailOnDemand) {
  const auto user = SignIn();
  const auto socket = Connect(user);
  const auto packages = [&] { return Call(*socket, user, 2, 4, JsonValue(user.Id)); };
  // Faults are used up in the order of injection, one for each call.
  for (const auto& fault : {Fault::Error("busy"), Fault::Body("[]"), Fault::Silence(), Fault::Delay(2s)}) {
    Standin->Inject("GetStorePackages", fault);
  }

  EXPECT_EQ(packages().at("Error"), "busy");
  EXPECT_EQ(packages().at("Data"), JsonArray());
  EXPECT_TRUE(packages().is_null());
  // The last answer is only late: there is nothing yet, and it arrives when the clock has moved 2
  // s.
  EXPECT_TRUE(packages().is_null());
  Advance(2s);
  EXPECT_THAT(socket->Packets.back(), testing::HasSubstr("coins_500"));
  EXPECT_EQ(Standin->Log().Count("GetStorePackages"), 4);
}

}  // namespace zelmora::standin
