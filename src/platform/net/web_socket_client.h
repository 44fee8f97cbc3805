#pragma once

#include <exception>
#include <optional>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/net/http_client.h"
#include "platform/net/transit.h"

class QWebSocket;

namespace zelmora::platform {

/// One WebSocket connection, used once. It sends no cookies and verifies the certificate of a "wss" address. It may be
/// aborted or destroyed from inside its own events.
class WebSocketClient {
 public:
  /// A message or a frame longer than `maxMessageSize` bytes on the wire ends the connection before it is gathered.
  explicit WebSocketClient(qsizetype maxMessageSize);
  ~WebSocketClient();

  /// A whole message, binary or text (as UTF-8).
  Event<QByteArray> OnMessage;

  /// Ends with the opening handshake. Fails with `HttpError`, or as cancelled by `Abort`.
  Task<> Connect(const QUrl& url, const HttpHeaders& headers);
  /// Ends with the connection, however that ends, and gives the reason in the peer's close frame, if any.
  Task<QString> Closed() const { return _closed.GetTask(); }
  bool IsOpen() const;
  bool HasUnsentData() const;

  /// Longer messages are split into frames of `frameSize` bytes.
  void SendBinary(const QByteArray& message, qsizetype frameSize);
  void SendText(const QString& message, qsizetype frameSize);
  /// Starts the closing handshake with status 1000.
  void Close(const QString& reason);
  /// Cuts the connection at once.
  void Abort();

 private:
  void OnConnected();
  void OnLost();
  void Finish(std::exception_ptr handshakeFailure);

  QWebSocket* _socket;
  std::optional<InTransit> _handshake;
  TaskSource<> _connected;
  TaskSource<QString> _closed;
};

}  // namespace zelmora::platform
