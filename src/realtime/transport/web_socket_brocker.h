#pragma once

#include <stdexcept>
#include <vector>

#include "platform/net/web_socket_client.h"

namespace zelmora::realtime {

/// A transport was used after its `Dispose`.
class ObjectDisposedError : public std::logic_error {
 public:
  ObjectDisposedError() : std::logic_error("WebSocketBrocker has been disposed.") {}
};

/// One WebSocket connection that carries texts, from its handshake to its end. It is never used for a second one.
class WebSocketBrocker {
 public:
  static constexpr Duration ConnectTimeout = 10s;
  static constexpr Duration SendTimeout = 5s;
  static constexpr qsizetype PlainFrameSize = 4096;
  static constexpr qsizetype CompressedFrameSize = 2048;
  static constexpr qsizetype MaxMessageSize = 16 * 1024 * 1024;

  /// The header "Compressed" = "true" makes every message raw DEFLATE in binary frames, in both directions.
  explicit WebSocketBrocker(HttpHeaders headers);

  Event<QString> OnMessage;
  /// The longest silence of a plain connection. A compressed one waits without limit.
  Duration ReadTimeout = 60s;

  /// Fails with `HttpError`, `TimeoutError`, `OperationCanceled` or `ObjectDisposedError`.
  Task<> ConnectAsync(const QUrl& url, const CancellationToken& cancel = {});
  /// Lets messages flow until the connection ends, and answers the peer's close reason. Errors only end it.
  Task<QString> Process();

  /// A text sent before `Process` waits for it. One sent after the end is lost.
  void Send(const QString& text);
  /// Closes with status 1000 and the reason "normal", after what has been sent so far.
  void Close();
  /// Cuts the connection. `Process` ends inside this call.
  void Dispose();

 private:
  void WhenRunning(std::function<void()> step);
  void Read(const QByteArray& message);
  void Write(const QString& text);
  void WatchSilence();
  void Fail(const char* reason);

  HttpHeaders _headers;
  bool _compressed;
  bool _running = false;
  bool _disposed = false;
  std::vector<std::function<void()>> _waitingSteps;
  WebSocketClient _socket;
  Subscription _received;
  Timer _readWatch;
  Timer _sendWatch;
};

}  // namespace zelmora::realtime
