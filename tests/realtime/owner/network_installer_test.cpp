#include "realtime/owner/network_installer.h"

#include "backend/login/login_handler.h"
#include "backend/login/user_info_handler.h"
#include "platform/net/transit.h"
#include "standin/server/server.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::realtime {
namespace {

using standin::Fault;

/// The owner as the start-up drives it, against the stand-in.
class NetworkOwner : public test::LoopTest {
 protected:
  NetworkOwner() { test::AimAt(Server.BaseUrl()); }

  // Requests that the server holds back do not count as traffic to wait for.
  bool IsInTransit() override { return InTransit::Count() > Server.HeldCount(); }

  void SignIn() {
    ASSERT_TRUE(Await(Login.Login(false, u"IR"_s)));
    Network.OnSignedIn();
  }

  test::TestInstallation Installation;
  standin::Server Server{Time};
  backend::UserInfoHandler Stored;
  NetworkInstaller Network;
  INetworkStartup& Startup = Network;
  // The API is looked up when the handler needs it, because InitNetwork runs only later, inside
  // each test.
  backend::LoginHandler Login{[this]() -> backend::ClientApiService& { return Network.Api(); }};
};

TEST_F(NetworkOwner, ARepeatedStepHandsBackWhatTheFirstMadeAndTheFirstCallbackStaysTheOnlyOne) {
  int first = 0;
  int second = 0;
  backend::ClientApiService& api = Startup.InitNetwork([&first] { ++first; });
  EXPECT_EQ(&Startup.InitNetwork([&second] { ++second; }), &api);
  EXPECT_EQ(Network.ClientApiService(), &api);

  // The 401 answer raises the callback from the first InitNetwork call; the one passed to the
  // second call is dropped.
  Server.Inject("", Fault::Status(401));
  EXPECT_ANY_THROW(Await(api.GetFriendsListAsync()));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  SignIn();
  Await(Startup.InitEventSocket());
  ServerServices& calls = Startup.InitServerServices();
  EXPECT_EQ(&Startup.InitServerServices(), &calls);
  EXPECT_EQ(Network.ServerServices(), &calls);
}

TEST_F(NetworkOwner, WhatWaitsForTheEventSocketHearsItsListenersAtTheFirstConnection) {
  Startup.InitNetwork({});
  SignIn();
  auto listeners = Network.ListenersOnceConnected();
  // With the handshake held back for 2s, the waiter must still be pending after 1s and be released
  // once the connection stands.
  Server.Inject("core/ws/event", Fault::Delay(2s));
  auto connected = Startup.InitEventSocket();
  Advance(1s);
  EXPECT_FALSE(listeners.IsDone());

  Await(connected);
  ASSERT_TRUE(listeners.IsDone());
  EXPECT_EQ(listeners.Result(), &Network.EventSocketServices()->EventListeners);
  // Once connected, later callers are answered at once.
  EXPECT_TRUE(Network.ListenersOnceConnected().IsDone());
  EXPECT_TRUE(Startup.InitEventSocket().IsDone());
}

TEST_F(NetworkOwner, StepsThatRideOnTheEventSocketFailClearlyBeforeItIsMade) {
  Startup.InitNetwork({});
  EXPECT_THROW(Startup.InitMatchmaking(), std::logic_error);
  EXPECT_THROW(Startup.InitServerServices(), std::logic_error);
  // A step that throws leaves no half-made service behind.
  EXPECT_EQ(Network.MatchmakingManager(), nullptr);
  EXPECT_EQ(Network.ServerServices(), nullptr);
  // Regaining focus before there is a socket does nothing.
  EXPECT_TRUE(Network.OnApplicationFocus(true).IsDone());
}

}  // namespace
}  // namespace zelmora::realtime
