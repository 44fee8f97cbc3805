#include "realtime/transport/web_socket_brocker.h"

#include <algorithm>

#include "platform/async/frame_loop.h"
#include "platform/net/deflate.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

WebSocketBrocker::WebSocketBrocker(HttpHeaders headers, qsizetype maxMessageSize)
    : _headers(std::move(headers)),
      _maxMessageSize(maxMessageSize),
      _compressed(std::ranges::count(_headers, HttpHeaders::value_type("Compressed", "true")) > 0),
      _socket(maxMessageSize),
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
  _backlog.clear();
  _backlogBytes = 0;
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

// The game takes what the sockets bring once a frame, so a fast server would otherwise fill the memory with what waits
// for it. Past a frame's budget messages wait as they came, which for a compressed line is small. Each costs its
// bookkeeping as well, so that a flood of empty ones is bounded too.
void WebSocketBrocker::Read(const QByteArray& message) {
  WatchSilence();
  if (_backlog.empty() && WithinFrameBudget()) return Pass(message);
  _backlogBytes += MessageCost + message.size();
  if (_backlogBytes > LargestBacklog) return Fail("The messages come faster than the game can take them");
  _backlog.push_back(message);
  // Without frames nothing would ever take the backlog.
  if (!FrameLoop::Exists()) PassBacklog();
}

// Without a frame loop there are no frames to spread the messages over, so none waits.
bool WebSocketBrocker::WithinFrameBudget() const {
  return !FrameLoop::Exists() || _passedThisFrame < FrameBudget;
}

void WebSocketBrocker::Pass(const QByteArray& message) {
  const auto bytes = _compressed ? Inflate(message, _maxMessageSize) : message;
  if (!bytes || bytes->size() > _maxMessageSize) return Fail("A message is damaged or too large");
  if (FrameLoop::Exists()) {
    if (_passedThisFrame == 0) {
      FrameLoop::Current().Post([this, alive = std::weak_ptr(_alive)] {
        if (alive.expired()) return;
        _passedThisFrame = 0;
        PassBacklog();
      });
    }
    _passedThisFrame += MessageCost + bytes->size();
  }
  OnMessage.Dispatch(QString::fromUtf8(*bytes));
}

void WebSocketBrocker::PassBacklog() {
  const std::weak_ptr alive = _alive;
  while (!_backlog.empty() && WithinFrameBudget() && !_disposed) {
    const QByteArray message = std::move(_backlog.front());
    _backlog.pop_front();
    _backlogBytes -= MessageCost + message.size();
    Pass(message);
    if (alive.expired()) return;  // A listener may end us.
  }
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
