#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QUrl>

#include "platform/async/task.h"
#include "platform/async/timeout.h"

class QNetworkRequest;

namespace zelmora::platform {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// An exchange that failed on the way: no connection, no such host, a refused certificate, a cut line.
class HttpError : public std::runtime_error {
 public:
  HttpError(int code, const QString& message) : std::runtime_error(message.toStdString()), _code(code) {}

  int Code() const { return _code; }

 private:
  int _code;
};

/// What to ask a server.
struct HttpRequest {
  QByteArray Method = "GET";
  QUrl Url;
  HttpHeaders Headers;
  /// Sent as UTF-8 JSON unless `Headers` names another content type.
  QByteArray Body;
  /// For the whole exchange, on the game's clock.
  Duration Timeout = 100s;
  /// A longer answer is cut off and fails with `HttpError`.
  qsizetype MaxAnswerSize = LargestAnswerSize;

  /// The largest answer of the backend is the init data, some tens of kilobytes: this leaves a hundredfold room for a
  /// player with everything unlocked, and the language packs are bounded below it too.
  static constexpr qsizetype LargestAnswerSize = 4 * 1024 * 1024;
};

/// A server's complete answer, whatever its status.
struct HttpResponse {
  int Status = 0;
  QString Reason;
  QByteArray Body;

  bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// One exchange on a connection of its own, without cookies or a cache. A request with a body or an authorization is
/// never sent twice. Fails with `HttpError` (also for an answer longer than the request allows), `TimeoutError` or
/// `OperationCanceled`.
Task<HttpResponse> SendHttp(HttpRequest request, CancellationToken cancel = {});

/// The request as Qt wants it. Throws `HttpError` for a header value that would start another header.
QNetworkRequest MakeNetworkRequest(const QUrl& url, const HttpHeaders& headers);

}  // namespace zelmora::platform
