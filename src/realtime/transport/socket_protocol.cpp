/*
 * Shared pieces of the sockets: the address rewrite, a transport built with the broker's session
 * headers, and a timer that re-arms itself at each tick.
 */
#include "realtime/transport/socket_protocol.h"

#include <algorithm>

#include "backend/http/network_http_broker.h"

namespace zelmora::realtime {

QString GetWebSocketUri(const QString& address) {
  constexpr QStringView Http = u"http";
  return address.startsWith(Http) && address != Http ? u"ws"_s + address.sliced(Http.size()) : address;
}

std::unique_ptr<WebSocketBrocker> MakeTransport(const backend::NetworkHttpBroker& broker, qsizetype maxMessageSize) {
  const backend::UserInfo session = broker.UserInfo ? *broker.UserInfo : backend::UserInfo();
  return std::make_unique<WebSocketBrocker>(HttpHeaders{{"Authorization", broker.Authorization()},
                                                        {"X-Language", session.lang.toUtf8()},
                                                        {"ClientVersion", session.clientVersion.toUtf8()},
                                                        {"Compressed", "true"}},
                                            maxMessageSize);
}

void KeepAliveTimer::Start(Duration firstDelay, Duration period) {
  _timer = Clock::Current().After(std::max(firstDelay, ShortestPeriod), [this, period] {
    // Re-arms before the tick, so that a tick that calls `Stop` or `Start` has the last word.
    Start(period, period);
    _tick();
  });
}

}  // namespace zelmora::realtime
