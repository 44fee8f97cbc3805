#pragma once

#include <vector>

#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include "backend/http/network_http_broker.h"
#include "platform/net/deflate.h"
#include "platform/net/transit.h"
#include "support/loop_test.h"

namespace zelmora::test {

/// A compressed WebSocket server that says and does only what a test tells it to.
class ScriptedServer {
 public:
  ScriptedServer() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QWebSocketServer::newConnection, [this] { Accept(); });
    QObject::connect(&_server, &QWebSocketServer::originAuthenticationRequired,
                     [this](QWebSocketCorsAuthenticator* gate) {
                       Attempts.push_back(Clock::Current().Elapsed());
                       gate->setAllowed(!Refusing);
                     });
  }

  QString Url() const { return u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()); }
  bool HasClient() const { return _line && _line->state() == QAbstractSocket::ConnectedState; }

  void SendRaw(const QByteArray& bytes) {
    ASSERT_TRUE(HasClient());
    _line->sendBinaryMessage(bytes);
    _line->flush();
  }
  void Send(const QString& text) { SendRaw(Deflate(text.toUtf8())); }
  void Close(const QString& reason) { _line->close(QWebSocketProtocol::CloseCodeNormal, reason); }
  void Cut() { _line->abort(); }
  /// What has arrived since the last call.
  QStringList Take() { return std::exchange(_received, {}); }

  bool Refusing = false;
  std::vector<Duration> Attempts;
  QNetworkRequest Handshake;

 private:
  void Accept() {
    _line = _server.nextPendingConnection();
    Handshake = _line->request();
    _line->setParent(&_server);
    for (auto* socket : _server.findChildren<QAbstractSocket*>()) {
      socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    QObject::connect(_line, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
      _received << QString::fromUtf8(Inflate(bytes, 1 << 20).value());
    });
  }

  QStringList _received;
  QWebSocketServer _server{QString(), QWebSocketServer::NonSecureMode};
  QPointer<QWebSocket> _line;
};

/// The user "u1", signed in, and a scripted server.
class SocketTest : public LoopTest {
 protected:
  /// Longer than a frame, shorter than any of the sockets' timers.
  static constexpr Duration Moment = 20ms;

  explicit SocketTest(const QString& backendUrl = {}) : Broker(backendUrl) {
    Broker.UserInfo = std::make_shared<backend::UserInfo>(
        backend::UserInfo{.userId = u"u1"_s, .lang = u"persian"_s, .clientVersion = u"1.2.3"_s, .token = u"secret"_s});
  }

  bool IsInTransit() override { return InTransit::Count() > 0; }

  /// The server sends the texts, and the client's next frame passes.
  void Say(const QStringList& texts) {
    for (const QString& text : texts) Server.Send(text);
    Advance(Moment);
  }

  /// Notes `name` in `Heard` whenever the event is raised.
  template <class... Args>
  void Note(Event<Args...>& event, const QString& name) {
    _listeners.push_back(event.Listen([this, name](const Args&...) { Heard << name; }));
  }
  template <class... Args, class Listener>
  void On(Event<Args...>& event, Listener listener) {
    _listeners.push_back(event.Listen(std::move(listener)));
  }
  QStringList TakeHeard() { return std::exchange(Heard, {}); }

  ScriptedServer Server;
  backend::NetworkHttpBroker Broker;
  QStringList Heard;

 private:
  std::vector<Subscription> _listeners;
};

}  // namespace zelmora::test
