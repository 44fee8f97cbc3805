#pragma once

#include <deque>
#include <memory>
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
  /// What a message may be at most, on the wire and inflated, unless its socket sets less. A room's sync, its largest
  /// message, is a few kilobytes.
  static constexpr qsizetype MaxMessageSize = 1024 * 1024;
  /// What one connection hands on to the game in one frame, inflated. More waits, still compressed, for the next.
  static constexpr qsizetype FrameBudget = 1024 * 1024;
  /// What may wait for later frames, as it came. A server that sends faster than the game reads is cut off.
  static constexpr qsizetype LargestBacklog = 4 * 1024 * 1024;
  /// What a message counts for beside its bytes, in the frame's budget and in the backlog: its bookkeeping.
  static constexpr qsizetype MessageCost = 64;

  /// The header "Compressed" = "true" makes every message raw DEFLATE in binary frames, in both directions. A message
  /// longer than `maxMessageSize`, on the wire or inflated, ends the connection.
  explicit WebSocketBrocker(HttpHeaders headers, qsizetype maxMessageSize = MaxMessageSize);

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
  void Pass(const QByteArray& message);
  void PassBacklog();
  bool WithinFrameBudget() const;
  void Write(const QString& text);
  void WatchSilence();
  void Fail(const char* reason);

  HttpHeaders _headers;
  qsizetype _maxMessageSize;
  bool _compressed;
  /// What has been handed on since the last frame began: inflated bytes and each message's cost.
  qsizetype _passedThisFrame = 0;
  std::deque<QByteArray> _backlog;
  qsizetype _backlogBytes = 0;
  /// Read by the frame that follows a busy one, which may come after our end.
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
  bool _running = false;
  bool _disposed = false;
  std::vector<std::function<void()>> _waitingSteps;
  WebSocketClient _socket;
  Subscription _received;
  Timer _readWatch;
  Timer _sendWatch;
};

}  // namespace zelmora::realtime
