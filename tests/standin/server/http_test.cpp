#include "standin/accounts/game_center.h"
#include "standin/lobby/localization_server.h"
#include "standin/server/server_fixture.h"

namespace zelmora::standin {

using testing::ElementsAre;
using testing::HasSubstr;
using StandinHttp = ServerFixture;

TEST_F(StandinHttp, ADeviceKeepsItsAccountAndItsTokenOutlivesARestart) {
  const auto user = SignIn();
  EXPECT_EQ(SignIn().Id, user.Id);
  EXPECT_NE(SignIn("tablet").Id, user.Id);

  // Replaces the server with a new one that has another seed. The old token must still open the
  // same account, so neither ids nor tokens may depend on the seed.
  Standin.emplace(Time, ServerOptions{.Seed = 99});
  EXPECT_EQ(AsText(InitData(user).at("User").at("user_id")), user.Id);
  EXPECT_EQ(SignIn().Id, user.Id);
}

TEST_F(StandinHttp, OnlyAGoodTokenGetsIn) {
  const auto user = SignIn();
  EXPECT_EQ(Get("General/GetNow").Status(), 200);
  EXPECT_EQ(Get("PWF/friendsList").Status(), 401);
  EXPECT_EQ(Get("PWF/friendsList", {user.Id, user.Token + "0"}).Status(), 401);
  // The token that authorises requests is not a login token, so logging in with it is refused.
  EXPECT_EQ(Post("auth/login", serialize(JsonObject{{"userId", user.Id}, {"loginToken", user.Token}})).Status(), 403);
  // The token is judged before the body, so a client that lost its session is told to log in again.
  for (const auto& body : {R"({"step":"1"})", "{", ""}) {
    EXPECT_EQ(Post("user/updateTutorial", body).Status(), 401) << body;
    EXPECT_EQ(Post("user/updateTutorial", body, {user.Id, user.Token + "0"}).Status(), 401) << body;
  }
  EXPECT_EQ(Connect({})->CloseReason, "UNAUTHORIZED");

  // Revoking ends the session for requests and sockets alike. Only a fresh sign-in, which brings a
  // new token, gets the user in again.
  Standin->Player().RevokeSession();
  EXPECT_EQ(Get("PWF/friendsList", user).Status(), 401);
  EXPECT_EQ(Connect(user)->CloseReason, "UNAUTHORIZED");
  EXPECT_EQ(Get("PWF/friendsList", SignIn()).Status(), 200);
}

TEST_F(StandinHttp, ADepartureFromTheProtocolIsRefusedAndRecorded) {
  const auto user = SignIn();
  // Expects a status of 400 or more and exactly one violation. Since Take empties the list, a
  // complaint left over from one request would show up in the next check.
  const auto expectViolation = [this](const RawExchange& exchange, const char* complaint) {
    EXPECT_GE(exchange.Status(), 400) << complaint;
    EXPECT_THAT(Standin->Violations().Take(), ElementsAre(HasSubstr(complaint)));
  };
  // The order of the members counts: here appid stands before uuid. The next request has them in
  // order but spells one appId.
  expectViolation(Post("v2/auth/login", R"({"appid":4,"uuid":"a","region":""})"), "has the members");
  expectViolation(Post("v2/auth/login", R"({"uuid":"a","appId":4,"region":""})"), "has the members");
  expectViolation(Post("v2/auth/login", R"({"uuid":"a","appid":5,"region":""})"), "body.appid is not 4");
  expectViolation(Post("user/updateTutorial", R"({"step":"1"})", user), "body.step");
  // The number is 2 to the power of 32, one more than 32 bits can hold.
  expectViolation(Post("user/updateTutorial", R"({"step":4294967296})", user), "body.step");
  expectViolation(Post("PWF/DeleteFriends", R"({"friendsToRemove":[1]})", user), "friendsToRemove[]");
  expectViolation(Post("user/updateTutorial", "{", user), "not JSON");
  // An operation is found by its verb, the exact case of its path, the number of segments and its
  // query. The requests from here on each get one of these wrong, and the last has "1x" where a
  // number belongs.
  expectViolation(Get("user/updateTutorial", user), "no such operation");
  expectViolation(Get("pwf/friendsList", user), "no such operation");
  expectViolation(Get("PWF/search/a/b", user), "no such operation");
  expectViolation(Get("matchmaking/request/1", user), "no such operation");
  expectViolation(Get("user/checkSession/1x", user), "no such operation");
  // Written out by hand because it has to lack the Authorization header altogether. That counts as
  // a violation as well as a 401, unlike a token that is merely wrong.
  const auto withoutToken = Send("GET /PWF/friendsList HTTP/1.1\r\n\r\n");
  expectViolation(withoutToken, "Authorization");
  EXPECT_EQ(withoutToken.Status(), 401);
  expectViolation(Send("GET /core/ws/event HTTP/1.1\r\nUpgrade: websocket\r\nAuthorization: Bearer\r\n\r\n"),
                  "Compressed");
  // Like a backend, it opens a socket that names nobody and then closes it as unauthorised.
  EXPECT_EQ(Connect(user, "core/ws/event", false)->CloseReason, "UNAUTHORIZED");
  EXPECT_THAT(Standin->Violations().Take(), ElementsAre(HasSubstr("Authorization")));
  expectViolation(Send("POST /auth/login HTTP/1.1\r\nContent-Length: -1\r\n\r\n"), "Content-Length");
  expectViolation(Send("hello\r\n\r\n"), "request line");
}

TEST_F(StandinHttp, AFriendshipShowsOnBothListsUntilEitherEndsIt) {
  const auto tavoos = SignIn("phone of Tavoos");
  const auto ahoo = SignIn("phone of Ahoo");
  const auto friendsOf = [this](const SignedIn& user) {
    std::vector<std::string> ids;
    // Keeping the answer in a variable keeps its array alive while the loop walks through it.
    const JsonValue list = Get("PWF/friendsList", user).Json();
    for (const auto& entry : list.as_array()) ids.push_back(AsText(entry.at("UserId")));
    return ids;
  };
  // Only one side asks, yet both lists change. The other side ends the friendship below, so
  // neither direction is tied to who began it.
  EXPECT_EQ(Post("PWF/addFriend", serialize(JsonObject{{"friendId", ahoo.Id}}), tavoos).Json(), true);
  EXPECT_THAT(friendsOf(tavoos), ElementsAre(ahoo.Id));
  EXPECT_THAT(friendsOf(ahoo), ElementsAre(tavoos.Id));
  EXPECT_EQ(Get("PWF/search/" + tavoos.Id, ahoo).Json().at("IsAlreadyFriend"), true);

  EXPECT_EQ(Post("PWF/DeleteFriends", serialize(JsonObject{{"friendsToRemove", JsonArray{JsonValue(tavoos.Id)}}}), ahoo)
                .Json(),
            true);
  EXPECT_THAT(friendsOf(tavoos), testing::IsEmpty());
  EXPECT_THAT(friendsOf(ahoo), testing::IsEmpty());
}

// Six redemptions meet the faults in the order of injection: 503 twice, a broken body, a cut, a
// lost answer and then none. The key is the beginning of a path, so the request for the time in
// between uses up no fault.
TEST_F(StandinHttp, FaultsStrikeInOrderAndOnlyALostAnswerIsCarriedOut) {
  const auto user = SignIn();
  const auto redeem = [&] { return Get("Meta/ConsumeGiftCode/NOWRUZ", user); };
  const int coins = Standin->Player().Coins;
  Standin->Inject("Meta/ConsumeGift", Fault::Status(503).Times(2));
  Standin->Inject("Meta/ConsumeGift", Fault::Body("{oops"));
  Standin->Inject("Meta/ConsumeGift", Fault::Cut());
  Standin->Inject("Meta/ConsumeGift", Fault::LostAnswer());

  EXPECT_EQ(redeem().Status(), 503);
  EXPECT_EQ(Get("General/GetNow").Status(), 200);
  EXPECT_EQ(redeem().Status(), 503);
  EXPECT_EQ(redeem().Text(), "{oops");
  EXPECT_EQ(redeem().Text(), "{");
  // None of the first four attempts reached the account.
  EXPECT_EQ(Standin->Player().Coins, coins);
  // To the client this looks just like the cut before it, but the code has been redeemed. The next
  // attempt is therefore refused, and the balance has grown by 500 once.
  EXPECT_EQ(redeem().Text(), "{");
  EXPECT_EQ(redeem().Json().at("IsSuccess"), false);
  EXPECT_EQ(Standin->Player().Coins, coins + 500);
  EXPECT_EQ(Standin->Log().Count("Meta/"), 6);
}

// Three clients are kept waiting: one for 3 s, one for good and a socket for 5 s. The count falls
// as each is answered, and the silent one leaves it only by giving up.
TEST_F(StandinHttp, CountsTheClientsThatItKeepsWaiting) {
  const auto user = SignIn();
  Standin->Inject("General/GetNow", Fault::Delay(3s));
  Standin->Inject("General/GetNow", Fault::Silence());
  Standin->Inject("core/ws/event", Fault::Delay(5s));
  const auto delayed = Get("General/GetNow");
  auto ignored = Get("General/GetNow");
  const auto socket = Connect(user);

  // One millisecond short of the delay nothing may have been answered yet. The next step reaches
  // exactly 3 s.
  Advance(2999ms);
  EXPECT_EQ(delayed.Status(), 0);
  EXPECT_EQ(Standin->HeldCount(), 3);
  Advance(1ms);
  EXPECT_EQ(delayed.Status(), 200);
  EXPECT_TRUE(socket->Packets.empty());
  Advance(2s);
  EXPECT_THAT(socket->Packets, ElementsAre("Stimeout=60000"));
  EXPECT_EQ(Standin->HeldCount(), 1);
  ignored.GiveUp();
  Settle();
  EXPECT_EQ(Standin->HeldCount(), 0);
}

TEST_F(StandinHttp, PrintsNeitherTokensNorWhatAPlayerTyped) {
  std::vector<std::string> lines;
  // Set before the sign-in so that the two login requests are among the lines.
  Standin->Log().OnLine = [&lines](const std::string& line) { lines.push_back(line); };
  const auto user = SignIn();
  // The escaped slash belongs to the address and must not split the path. The account gets the
  // decoded text, while the log shows {text} in its place.
  Get("user/changeEmail/a%2Fb@c.ir", user);

  EXPECT_EQ(Standin->Player().Email, "a/b@c.ir");
  EXPECT_THAT(lines, ElementsAre("POST v2/auth/login 200", "POST auth/login 200",
                                 "GET user/changeEmail/{text} 200 user " + user.Id));
}

// The code is sent to the owner's address and read back from the outbox. A wrong guess does not
// use it up, but a successful one does.
TEST_F(StandinHttp, ARecoveryCodeWorksOnceAndRebindsTheDevice) {
  auto& owner = Standin->Accounts().AddPerson("Sara");
  owner.Email = "sara@example.com";
  const auto verify = [&](const std::string& code) {
    const JsonObject body{
        {"method", "Email"}, {"address", owner.Email}, {"tempPass", code}, {"uuid", "new"}, {"appid", 4}};
    return Post("v2/auth/recovery/verify", serialize(body)).Status();
  };
  Post("v2/auth/recovery", R"({"method":"Email","address":"sara@example.com","appid":4})");
  const auto code = AsText(Get("outbox").Json().at(0).at("code"));

  EXPECT_EQ(verify("0"), 400);
  // Before the recovery this device signs in to an account of its own, which shows that the later
  // match with the owner comes from the code.
  EXPECT_NE(SignIn("new").Id, owner.Id);
  EXPECT_EQ(verify(code), 200);
  EXPECT_EQ(verify(code), 400);
  EXPECT_EQ(SignIn("new").Id, owner.Id);
}

TEST_F(StandinHttp, ASharedLinkForwardsToTheGameAndTakesNoMarkup) {
  EXPECT_THAT(Get("Pages/joinRoom.html?code=4821").Text(), HasSubstr("url=kesharo://joinroom?4821"));
  // The code decodes to a quotation mark and an angle bracket. It gets no page at all.
  EXPECT_EQ(Get("Pages/joinRoom.html?code=%22%3E").Status(), 404);
}

TEST_F(StandinHttp, ServesChangeSetsAndWholeLanguagePacks) {
  // Asks as a client that holds version 1 of English and the given version of Persian.
  const auto packsFor = [this](int held) {
    const JsonObject body{{"VersionedLanguageCodes", JsonObject{{"En", 1}, {"Fa", held}}}, {"UserId", nullptr}};
    return Post("localization/get/Zelmora", serialize(body)).Json();
  };
  EXPECT_EQ(packsFor(1), JsonArray());

  // Version 2 adds A and B, and version 3 adds C and removes B. A client at 2 gets just that last
  // change, with B among the removed keys.
  Standin->Localization().Publish("Fa", 2, {{"A", "1"}, {"B", "2"}});
  Standin->Localization().Publish("Fa", 3, {{"C", "3"}}, {"B"});
  EXPECT_EQ(serialize(packsFor(2)),
            R"([{"AppName":"Zelmora","LanguageCode":"Fa","Version":3,"Localizations":{"C":"3"},"RemovedKeys":["B"]}])");
  // A client without a version, or with one newer than the latest, cannot be served a change. It
  // gets the whole pack, in which B no longer appears.
  EXPECT_EQ(serialize(packsFor(-1).at(0).at("Localizations")), R"({"A":"1","C":"3"})");
  EXPECT_EQ(serialize(packsFor(9).at(0).at("Localizations")), R"({"A":"1","C":"3"})");
}

TEST_F(StandinHttp, FollowsAScenarioAndRefusesOneItCannotRead) {
  // Loaded before the sign-in, because the changed coins apply to an account when it is created.
  // The time expected below includes the hour of skew.
  Standin->LoadScenario(R"({
    "clockSkewSeconds": 3600,
    "content": {"NewAccount": {"coins": 7}},
    "faults": [{"on": "PWF/", "status": 500, "times": "always"}],
    "events": [{"afterMs": 1000, "push": 9, "payload": {"RefundAmount": 5}}, {"afterMs": 2000, "close": "MOVE"}]})");
  const auto user = SignIn();
  const auto socket = Connect(user);
  EXPECT_EQ(Get("General/GetNow").Json(), "2025-05-15T10:00:00.000Z");
  EXPECT_EQ(Standin->Player().Coins, 7);
  EXPECT_EQ(Get("PWF/friendsList", user).Status(), 500);
  // The second request shows that a fault marked "always" is not used up.
  EXPECT_EQ(Get("PWF/friendsList", user).Status(), 500);
  // Two seconds cover both events: the push after one and the close after two.
  Advance(2s);
  EXPECT_EQ(socket->Pushes(PushKind::LiveOpsRefund).size(), 1);
  EXPECT_EQ(socket->CloseReason, "MOVE");

  // A scenario must be an object with known keys, and a fault must say what it does. The misspelt
  // "fault" is refused, since ignoring it would let a test run without its faults.
  for (const auto* scenario :
       {"", "[]", R"({"fault": []})", R"({"faults": [{"on": "x"}]})", R"({"events": [{"cut": 1}]})"}) {
    EXPECT_THROW(Standin->LoadScenario(scenario), std::invalid_argument) << scenario;
  }
}

}  // namespace zelmora::standin
