/*
 * Connects an event socket to the scripted server before each test and builds the push texts that
 * the server sends to it.
 */
#pragma once

#include "platform/json/json.h"
#include "realtime/events/event_socket_services.h"
#include "realtime/scripted_server.h"

namespace zelmora::test {

/// An event socket that has just connected to the scripted server.
class EventSocketTest : public SocketTest {
 protected:
  explicit EventSocketTest(const QString& backendUrl = {}) : SocketTest(backendUrl) {}

  void SetUp() override {
    Socket->StartSocket();
    Advance(Moment);
    ASSERT_TRUE(Socket->IsConnected());
  }

  static QString Push(int type, const QString& payload) {
    return 'E' + ToJsonText(JsonObject().Add("Type", type).Add("Message", payload));
  }

  // Made after the Broker and Server of the base, which it needs, and destroyed before them.
  Owned<realtime::EventSocketServices> Socket = MakeOwned<realtime::EventSocketServices>(Broker, Server.Url());
};

}  // namespace zelmora::test
