#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocketServer>

#include "standin/wire/connection.h"
#include "standin/wire/http_message.h"
#include "standin/wire/violations.h"

namespace zelmora::standin {

/// The connection of one request that has no answer yet. Everything is a no-op once the client has gone.
class Exchange {
 public:
  explicit Exchange(QTcpSocket* socket) : _socket(socket) {}

  bool IsOpen() const { return _socket && _socket->state() == QAbstractSocket::ConnectedState; }
  void Answer(const HttpAnswer& answer) const;
  /// Breaks off in the middle of an answer, which no HTTP client mends by asking again on its own.
  void Cut() const;

 private:
  friend class Listener;
  QPointer<QTcpSocket> _socket;
};

/// HTTP and WebSocket upgrades on one loopback port, one request to a connection. Whoever takes a request decides
/// when and whether it is answered, which is what faults on demand need.
class Listener {
 public:
  using RequestHandler = std::function<void(const HttpMessage&, Exchange)>;
  using UpgradeHandler = std::function<void(std::unique_ptr<Connection>)>;

  /// Port 0 takes any free port. Throws `std::runtime_error` when the port cannot be had.
  Listener(std::uint16_t port, Violations& violations, RequestHandler onRequest);
  ~Listener();

  std::uint16_t Port() const { return _tcp.serverPort(); }
  void Upgrade(const Exchange& exchange, UpgradeHandler onUpgraded);

 private:
  void Accept(QTcpSocket& socket);
  void Read(QTcpSocket& socket);
  void FinishUpgrade(QWebSocket& socket);

  Violations& _violations;
  RequestHandler _onRequest;
  std::map<std::uint16_t, UpgradeHandler> _upgradesByPeerPort;
  QTcpServer _tcp;
  QWebSocketServer _webSockets{QString(), QWebSocketServer::NonSecureMode};
};

}  // namespace zelmora::standin
