#include "realtime/transport/web_socket_brocker.h"

#include <algorithm>

#include "platform/net/deflate.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

WebSocketBrocker::WebSocketBrocker(HttpHeaders headers)
    : _headers(std::move(headers)),
      _compressed(std::ranges::count(_headers, HttpHeaders::value_type("Compressed", "true")) > 0),
      _received(_socket.OnMessage.Listen(
          [this](const QByteArray& message) { WhenRunning([this, message] { Read(message); }); })) {}

Task<> WebSocketBrocker::ConnectAsync(const QUrl& url, const CancellationToken& cancel) {
  if (_disposed) throw ObjectDisposedError();
  cancel.ThrowIfCancellationRequested();
  const Task<> connecting = WithTimeout(_socket.Connect(url, _headers), ConnectTimeout, cancel);
  connecting.IgnoreFailure();  // Of no interest once the caller has stopped waiting.
  return connecting;
}

Task<QString> WebSocketBrocker::Process() {
  if (_disposed) throw ObjectDisposedError();
  _running = true;
  WatchSilence();
  for (const auto& step : std::exchange(_waitingSteps, {})) WhenRunning(step);
  return _socket.Closed();
}

void WebSocketBrocker::Send(const QString& text) {
  WhenRunning([this, text] { Write(text); });
}

void WebSocketBrocker::Close() {
  WhenRunning([this] {
    if (!_socket.IsOpen()) return;
    _sendWatch = Clock::Current().After(SendTimeout, [this] { Dispose(); });
    _socket.Close(u"normal"_s);
  });
}

void WebSocketBrocker::Dispose() {
  if (std::exchange(_disposed, true)) return;
  _readWatch.Stop();
  _sendWatch.Stop();
  _socket.Abort();
}

void WebSocketBrocker::WhenRunning(std::function<void()> step) {
  if (_disposed) return;
  if (_running) {
    step();
  } else {
    _waitingSteps.push_back(std::move(step));
  }
}

void WebSocketBrocker::Read(const QByteArray& message) {
  const auto bytes = _compressed ? Inflate(message, MaxMessageSize) : message;
  if (!bytes) return Fail("A message is damaged or too large");
  WatchSilence();
  OnMessage.Dispatch(QString::fromUtf8(*bytes));
}

void WebSocketBrocker::Write(const QString& text) {
  if (!_socket.IsOpen()) return;
  if (_compressed) return _socket.SendBinary(Deflate(text.toUtf8()), CompressedFrameSize);
  if (text.isEmpty()) return;

  _socket.SendText(text, PlainFrameSize);
  if (!_socket.HasUnsentData() || _sendWatch.IsActive()) return;
  _sendWatch = Clock::Current().After(SendTimeout, [this] {
    if (_socket.HasUnsentData()) Fail("Send time-out");
  });
}

void WebSocketBrocker::WatchSilence() {
  if (_compressed) return;
  _readWatch = Clock::Current().After(ReadTimeout, [this] {
    if (_socket.IsOpen()) Fail("Read time-out");
  });
}

void WebSocketBrocker::Fail(const char* reason) {
  qCWarning(NetworkLog, "%s: the connection is closed.", reason);
  Dispose();
}

}  // namespace zelmora::realtime
