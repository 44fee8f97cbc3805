/*
 * Checks when the client signs in, at which of the two servers, and what it keeps on disk. A first
 * or forced login goes to v2/auth/login and then auth/login, while a restart with a stored session
 * repeats at most the second. Restart replaces the client and clears the request log, so what a
 * test reads afterwards comes from the stored file and the new requests.
 */
#include "backend/backend_test.h"
#include "core/time/time_handler.h"

namespace zelmora::backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SessionLogin = BackendTest;

TEST_F(SessionLogin, TheFirstStartSignsInAtBothServersAndSharesOneRecord) {
  ASSERT_TRUE(Login());

  EXPECT_THAT(Server.Log().Names(), ElementsAre("v2/auth/login", "auth/login"));
  // No session token exists yet at this point, so the header holds the scheme alone.
  EXPECT_EQ(Server.Log().Last("auth/login").Http.Header("authorization"), "Bearer");
  EXPECT_EQ(Session().userId.toStdString(), Server.Player().Id);
  EXPECT_EQ(Session().clientVersion, u"1.2.3");
  // Addresses are compared, not contents: the store, the broker and the auth services must share
  // one record, or a change made through one would be missed by the others.
  EXPECT_EQ(Client->Stored.CurrentUserInfo().get(), &Session());
  EXPECT_EQ(Api().Auth().UserInfo.get(), &Session());
}

TEST_F(SessionLogin, ARestartRenewsOnlyASessionThatEndsSoonOrIsOfAnotherVersion) {
  const struct {
    std::chrono::minutes Left;
    QString Version;
    std::vector<std::string> Requests;
  } cases[] = {
      {4h, u"1.2.3"_s, {}},
      {3h, u"1.2.3"_s, {}},
      {2h + 59min, u"1.2.3"_s, {"auth/login"}},
      {4h, u"1.2.2"_s, {"auth/login"}},
      {4h, u"1.2.3.0"_s, {"auth/login"}},
  };
  ASSERT_TRUE(Login());
  for (const auto& test : cases) {
    Session().validUntil = core::TimeHandler::UtcNow() + test.Left;
    Session().clientVersion = test.Version;
    // Saving has to come before Restart, because the new client knows the edited end and version
    // only from the file.
    Client->Stored.SaveUserInfo();
    Restart();

    EXPECT_TRUE(Login());
    EXPECT_EQ(Server.Log().Names(), test.Requests) << test.Left.count() << " min, " << test.Version.toStdString();
    EXPECT_THAT(Await(Api().GetFriendsListAsync()), IsEmpty());
  }
}

TEST_F(SessionLogin, ASessionWithoutAnEndCountsAsExpired) {
  // The first login stores a session without an end. After the restart it is renewed at the second
  // server alone, as the account itself is still known.
  Server.Inject("auth/login", Fault::Edit([](auto& answer) { answer.as_object().erase("validUntil"); }));
  ASSERT_TRUE(Login());
  Restart();

  EXPECT_TRUE(Login());
  EXPECT_THAT(Server.Log().Names(), ElementsAre("auth/login"));
}

TEST_F(SessionLogin, AFileCutShortCostsOneWarningAndNotTheAccount) {
  ASSERT_TRUE(Login());
  const auto userId = Session().userId;
  // Sixty bytes leave the file broken. Both logins run again, and the server gives the same device
  // its old user id back.
  ASSERT_TRUE(QFile::resize(UserInfoHandler::GetPath(), 60));
  Restart();

  const test::ExpectedWarnings warnings(u"Load data error"_s);
  EXPECT_TRUE(Login());
  EXPECT_EQ(warnings.Count(), 1);
  EXPECT_THAT(Server.Log().Names(), ElementsAre("v2/auth/login", "auth/login"));
  EXPECT_EQ(Session().userId, userId);
}

TEST_F(SessionLogin, AForcedLoginReplacesARevokedSession) {
  ASSERT_TRUE(Login());
  Server.Player().RevokeSession();
  EXPECT_THROW(Await(Api().GetFriendsListAsync()), UnauthorizedAccessError);
  Server.Log().Clear();

  // By its end and version the session still looks valid to the client, so the login has to be
  // forced to replace it.
  EXPECT_TRUE(Login(true));
  EXPECT_THAT(Server.Log().Names(), ElementsAre("v2/auth/login", "auth/login"));
  EXPECT_NO_THROW(Await(Api().GetFriendsListAsync()));
}

TEST_F(SessionLogin, ARefusalGivesFalseAndStoresNothing) {
  const test::ExpectedWarnings errors(u"ApiException => Log in Failed : "_s);
  Server.Inject("v2/auth/login", Fault::Status(400, R"({"detail":"banned","message":"This device is banned"})"));
  EXPECT_FALSE(Login());
  EXPECT_THAT(errors.Messages(), ElementsAre(u"ApiException => Log in Failed : This device is banned"_s));

  // These faults hit the second login, after the first has succeeded. Each must give false and
  // leave no file behind with half a session.
  for (const auto& fault : {Fault::Status(500), Fault::Status(401), Fault::Body(""), Fault::Cut(), Fault::Silence()}) {
    Server.Inject("auth/login", fault);
    EXPECT_FALSE(Login());
  }
  EXPECT_FALSE(QFile::exists(UserInfoHandler::GetPath()));
}

TEST_F(SessionLogin, AnUnreachableGameCenterOrAnUnreadableVersionFailsTheLogin) {
  // The same cut that gives false at the second server is thrown to the caller when it happens at
  // the first.
  Server.Inject("v2/auth/login", Fault::Cut());
  EXPECT_THROW(Login(), HttpError);

  ASSERT_TRUE(Login());
  // The version has to be parsed to compare it, which throws for this text; a forced login
  // succeeds in spite of it.
  Session().clientVersion = u"beta"_s;
  EXPECT_THROW(Login(), std::invalid_argument);
  EXPECT_TRUE(Login(true));
}

}  // namespace
}  // namespace zelmora::backend
