#pragma once

#include <QCoreApplication>

#include "backend/api/client_api_service.h"
#include "backend/login/login_handler.h"
#include "backend/login/user_info_handler.h"
#include "core/config/server_config.h"
#include "platform/net/http_client.h"
#include "platform/net/transit.h"
#include "standin/server/server.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::backend {

using standin::Fault;

/// What one run of the game holds.
struct GameRun {
  NetworkHttpBroker Broker{core::ServerConfig::Instance().BaseUrl()};
  ClientApiService Api{Broker};
  UserInfoHandler Stored;
  LoginHandler Login{[this]() -> ClientApiService& { return Api; }};
};

/// A client that has not signed in yet, and the stand-in that it talks to.
class BackendTest : public test::LoopTest {
 protected:
  BackendTest() {
    test::AimAt(Server.BaseUrl());
    Restart();
  }

  void TearDown() override { EXPECT_THAT(Server.Violations().All(), testing::IsEmpty()); }
  bool IsInTransit() override { return InTransit::Count() > Server.HeldCount(); }

  void Restart() {
    Client.emplace();
    Server.Log().Clear();
  }
  bool Login(bool force = false) { return Await(Client->Login.Login(force, u"IR"_s)); }
  ClientApiService& Api() { return Client->Api; }
  UserInfo& Session() { return *Client->Broker.UserInfo; }

  /// The failure of a task that must fail with an `ApiException`.
  template <class T>
  ApiError ErrorOf(Task<T> task) {
    try {
      Await(task);
    } catch (const ApiException& failure) {
      return failure.GetApiError();
    }
    ADD_FAILURE() << "The task succeeded.";
    return {};
  }

  test::TestInstallation Installation;
  standin::Server Server{Time};
  std::optional<GameRun> Client;
};

/// A client that has signed in.
class SignedInTest : public BackendTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Login());
    Server.Log().Clear();
  }
};

}  // namespace zelmora::backend
