/*
 * Accepts loopback TCP connections, peeks at each until a full request is there, and hands it with
 * its `Exchange` to the request handler. That handler answers, cuts, or calls `Upgrade`, which
 * passes the socket to the WebSocket server; `FinishUpgrade` later matches the finished handshake
 * to the waiting handler.
 */
#include "standin/wire/listener.h"

#include <stdexcept>
#include <utility>

#include <QNetworkProxy>
#include <QWebSocket>

#include "standin/wire/compressed_connection.h"

namespace zelmora::standin {

void Exchange::Answer(const HttpAnswer& answer) const {
  if (!IsOpen()) return;
  _socket->write(QByteArray::fromStdString(WireForm(answer)));
  _socket->disconnectFromHost();
}

void Exchange::Cut() const {
  if (!IsOpen()) return;
  // Promises two bytes but sends one, so the client sees the body end early.
  _socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{");
  _socket->disconnectFromHost();
}

Listener::Listener(std::uint16_t port, Violations& violations, RequestHandler onRequest)
    : _violations(violations), _onRequest(std::move(onRequest)) {
  _tcp.setProxy(QNetworkProxy::NoProxy);
  if (!_tcp.listen(QHostAddress::LocalHost, port)) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + _tcp.errorString().toStdString());
  }
  _webSockets.setHandshakeTimeout(-1);
  QObject::connect(&_tcp, &QTcpServer::newConnection, &_tcp, [this] {
    while (auto* socket = _tcp.nextPendingConnection()) Accept(*socket);
  });
  QObject::connect(&_webSockets, &QWebSocketServer::newConnection, &_tcp, [this] {
    while (auto* socket = _webSockets.nextPendingConnection()) FinishUpgrade(*socket);
  });
}

Listener::~Listener() {
  qDeleteAll(_webSockets.findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly));
}

void Listener::Upgrade(const Exchange& exchange, UpgradeHandler onUpgraded) {
  if (!exchange.IsOpen()) return;
  // The WebSocket server hands back a new `QWebSocket`, not this socket, so the peer's port links
  // the two. The entry must exist before the handshake can finish.
  _upgradesByPeerPort[exchange._socket->peerPort()] = std::move(onUpgraded);
  // Drops the handlers set in `Accept`, including the one that deletes the socket, because the
  // WebSocket server takes it over.
  exchange._socket->disconnect(&_tcp);
  _webSockets.handleConnection(exchange._socket);
}

void Listener::Accept(QTcpSocket& socket) {
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QObject::connect(&socket, &QTcpSocket::disconnected, &_tcp, [&socket] { socket.deleteLater(); });
  QObject::connect(&socket, &QTcpSocket::readyRead, &_tcp, [this, &socket] { Read(socket); });
}

void Listener::Read(QTcpSocket& socket) {
  std::optional<HttpMessage> message;
  try {
    // Only peeked at: the WebSocket server reads an upgrade request again.
    message = ParseHttpMessage(socket.peek(socket.bytesAvailable()).toStdString());
  } catch (const ProtocolViolation& violation) {
    _violations.Record(violation.what());
    return Exchange(&socket).Answer({.Status = 400});
  }
  // Nothing was consumed, so the next `readyRead` parses the same bytes again along with the new
  // ones.
  if (!message) return;
  // Later bytes must not hand the same request over twice.
  QObject::disconnect(&socket, &QTcpSocket::readyRead, &_tcp, nullptr);
  _onRequest(*message, Exchange(&socket));
}

void Listener::FinishUpgrade(QWebSocket& socket) {
  // The destructor finds the open sockets as direct children of the server.
  socket.setParent(&_webSockets);
  auto connection = std::make_unique<CompressedConnection>(socket, _violations);
  // `extract` also clears the entry, so a reused port cannot meet an old handler. With no handler
  // waiting, the connection is destroyed here and cuts its socket.
  if (const auto upgrade = _upgradesByPeerPort.extract(socket.peerPort())) upgrade.mapped()(std::move(connection));
}

}  // namespace zelmora::standin
