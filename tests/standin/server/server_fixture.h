#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTcpSocket>
#include <QWebSocket>

#include "standin/server/server.h"
#include "support/loop_test.h"

namespace zelmora::standin {

/// One HTTP exchange, written and read byte by byte.
class RawExchange {
 public:
  RawExchange(std::uint16_t port, const std::string& request);

  /// 0 until an answer has come.
  int Status() const;
  std::string Text() const;
  JsonValue Json() const { return boost::json::parse(Text()); }
  void GiveUp() { _socket->abort(); }

 private:
  std::unique_ptr<QTcpSocket> _socket = std::make_unique<QTcpSocket>();
};

/// A client's end of a compressed socket.
struct RawSocket {
  void Send(const std::string& text);
  /// The payloads of the pushes of one kind.
  std::vector<JsonValue> Pushes(PushKind kind) const;

  std::vector<std::string> Packets;
  std::optional<std::string> CloseReason;
  QWebSocket Socket;
};

struct SignedIn {
  std::string Id;
  std::string Token;
};

/// A stand-in, and the least that a client needs to talk to it.
class ServerFixture : public test::LoopTest {
 protected:
  void TearDown() override { EXPECT_THAT(Standin->Violations().All(), testing::IsEmpty()); }

  RawExchange Send(const std::string& request);
  RawExchange Get(const std::string& target, const SignedIn& user = {});
  RawExchange Post(const std::string& target, const std::string& body, const SignedIn& user = {});
  SignedIn SignIn(const std::string& device = "phone");
  JsonValue InitData(const SignedIn& user, int heldVersion = 0);

  std::unique_ptr<RawSocket> Connect(const SignedIn& user, const std::string& path = "core/ws/event",
                                     bool withAuthorization = true);
  /// The answer to a socket call; null when none comes at once.
  JsonValue Call(RawSocket& socket, const SignedIn& user, int service, int method, const JsonValue& data);

  std::optional<Server> Standin{std::in_place, Time};
};

}  // namespace zelmora::standin
