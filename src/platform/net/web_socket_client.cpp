#include "platform/net/web_socket_client.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QWebSocket>

#include "platform/log.h"

namespace zelmora::platform {

// The socket must survive the signal in which we are destroyed, so it is deleted later, at the latest with its parent.
WebSocketClient::WebSocketClient(qsizetype maxMessageSize)
    : _socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, qApp)) {
  // Qt reads a frame's length first, so a longer frame is refused before its bytes are kept.
  _socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(maxMessageSize));
  _socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(maxMessageSize));
  QObject::connect(_socket, &QWebSocket::connected, qApp, [this] { OnConnected(); });
  QObject::connect(_socket, &QWebSocket::disconnected, qApp, [this] { OnLost(); });
  QObject::connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), qApp, [this] {
    if (_handshake) OnLost();
  });
  QObject::connect(_socket, &QWebSocket::binaryMessageReceived, qApp,
                   [this](const QByteArray& message) { OnMessage.Dispatch(message); });
  QObject::connect(_socket, &QWebSocket::textMessageReceived, qApp,
                   [this](const QString& message) { OnMessage.Dispatch(message.toUtf8()); });
}

WebSocketClient::~WebSocketClient() {
  _socket->disconnect(qApp);
  _socket->abort();
  _socket->deleteLater();
}

Task<> WebSocketClient::Connect(const QUrl& url, const HttpHeaders& headers) {
  const Task<> connected = _connected.GetTask();
  try {
    const QNetworkRequest request = MakeNetworkRequest(url, headers);
    _handshake.emplace();
    _socket->open(request);
  } catch (const HttpError&) {
    _connected.SetException(std::current_exception());
  }
  return connected;
}

bool WebSocketClient::IsOpen() const {
  return _socket->state() == QAbstractSocket::ConnectedState;
}

bool WebSocketClient::HasUnsentData() const {
  return _socket->bytesToWrite() > 0;
}

// Each message is flushed, because its sender may abort the connection before the event loop runs again.
void WebSocketClient::SendBinary(const QByteArray& message, qsizetype frameSize) {
  _socket->setOutgoingFrameSize(frameSize);
  _socket->sendBinaryMessage(message);
  _socket->flush();
}

void WebSocketClient::SendText(const QString& message, qsizetype frameSize) {
  _socket->setOutgoingFrameSize(frameSize);
  _socket->sendTextMessage(message);
  _socket->flush();
}

void WebSocketClient::Close(const QString& reason) {
  _socket->close(QWebSocketProtocol::CloseCodeNormal, reason);
}

void WebSocketClient::Abort() {
  Finish(std::make_exception_ptr(OperationCanceled()));
}

void WebSocketClient::OnConnected() {
  if (auto* line = _socket->findChild<QAbstractSocket*>()) line->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  _handshake.reset();
  _connected.SetResult();
}

void WebSocketClient::OnLost() {
  Finish(std::make_exception_ptr(HttpError(_socket->error(), _socket->errorString())));
}

void WebSocketClient::Finish(std::exception_ptr handshakeFailure) {
  const QString reason = _socket->closeReason();
  if (_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
    qCWarning(EngineLog, "A message was longer than the socket allows: the connection is closed.");
  }
  _handshake.reset();
  _socket->disconnect(qApp);
  _socket->abort();

  // Whoever waits for the first may destroy us.
  const auto closed = _closed;
  _connected.SetException(std::move(handshakeFailure));
  closed.SetResult(reason);
}

}  // namespace zelmora::platform
