/*
 * Small helpers for the network code: a polling wait, a picture download that turns failures into
 * a null image, and a text digest.
 */
#include "realtime/transport/network_utils.h"

#include <QCryptographicHash>

#include "platform/net/http_client.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

Task<> PollUntil(std::function<bool()> condition, Duration frequency, std::optional<Duration> timeout) {
  const TaskSource<> met;
  const auto poll = [&condition, &met] {
    // Starts as true so that a condition that throws, and so never assigns it, ends the wait.
    bool holds = true;
    RunGuarded([&] { holds = condition(); });
    if (holds) met.SetResult();
  };
  poll();
  // Declared after `met`, so the timer is destroyed before the source that its ticks complete.
  const Timer polling = Clock::Current().Every(frequency, poll);
  co_await (timeout ? WithTimeout(met.GetTask(), *timeout) : met.GetTask());
}

Task<QImage> LoadRemoteImageAsync(QString address) {
  try {
    const HttpResponse response = co_await SendHttp({.Url = QUrl(address)});
    if (response.IsSuccess()) co_return QImage::fromData(response.Body);
    qCInfo(NetworkLog, "A picture could not be loaded: status %d", response.Status);
  } catch (const std::exception& failure) {
    qCInfo(NetworkLog, "A picture could not be loaded: %s", failure.what());
  }
  co_return QImage();
}

QString HashSHA256(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

}  // namespace zelmora::realtime
