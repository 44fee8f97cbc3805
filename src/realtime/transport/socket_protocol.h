#pragma once

#include <QString>

#include "realtime/transport/web_socket_brocker.h"

// What the room socket and the event socket have in common.

namespace zelmora::backend {
class NetworkHttpBroker;
}

namespace zelmora::realtime {

/// The reasons in a server's close frame that the client acts on.
namespace CloseReason {
inline constexpr QStringView RoomNotFound = u"ROOM-NOT-FOUND";
inline constexpr QStringView Unauthorized = u"UNAUTHORIZED";
inline constexpr QStringView Reject = u"REJECT";
inline constexpr QStringView ForceClose = u"FORCE-CLOSE";
inline constexpr QStringView Move = u"MOVE";
inline constexpr QStringView Duplicate = u"DUPLICATE";
}  // namespace CloseReason

/// How long a server that closed with "MOVE" needs before it is there again.
inline constexpr Duration MovePause = 7000ms;

/// Turns a leading "http" into "ws", and so "https" into "wss". Any other address stays as it is.
QString GetWebSocketUri(const QString& address);

/// A compressed transport whose handshake carries the broker's session as it is now.
std::unique_ptr<WebSocketBrocker> MakeTransport(const backend::NetworkHttpBroker& broker,
                                                qsizetype maxMessageSize = WebSocketBrocker::MaxMessageSize);

/// A periodic timer whose first tick has a delay of its own. Its period comes from a server, so it has a floor.
class KeepAliveTimer {
 public:
  static constexpr Duration ShortestPeriod = 100ms;
  /// The first delay after a server has announced its time-out.
  static constexpr Duration DelayAfterSettings = 1000ms;

  explicit KeepAliveTimer(std::function<void()> tick) : _tick(std::move(tick)) {}
  KeepAliveTimer(const KeepAliveTimer&) = delete;
  KeepAliveTimer& operator=(const KeepAliveTimer&) = delete;

  void Start(Duration firstDelay, Duration period);
  void Stop() { _timer.Stop(); }

 private:
  std::function<void()> _tick;
  Timer _timer;
};

}  // namespace zelmora::realtime
