/*
 * Sends each request to the backend and sorts the answer by its status: a success hands its raw
 * body to `Get` or `Post` for parsing, and any other status throws. `Authorization` reads
 * `UserInfo` afresh for every request, so a session set by a login goes out with the next one.
 */
#include "backend/http/network_http_broker.h"

#include "platform/net/http_client.h"

namespace zelmora::backend {
namespace {

constexpr int UnauthorizedStatus = 401;

QUrl Resolve(const QString& baseAddress, const QString& url) {
  const QUrl base(baseAddress);
  if (!base.isValid() || base.isRelative()) throw std::invalid_argument("The base address is not an absolute URI.");
  // The base path needs a closing slash to be kept: "user/me" on "/api/" gives "/api/user/me", but
  // on "/api" it gives "/user/me".
  return base.resolved(QUrl(url));
}

}  // namespace

HttpStatusError::HttpStatusError(int status)
    : HttpError(status, u"The server answered with status %1."_s.arg(status)) {}

// The path goes into the message alone; the log text is fixed, because `what()` may not quote a
// request.
UnauthorizedAccessError::UnauthorizedAccessError(const QString& url)
    : BackendError(u"_URL: "_s + url, u"The server did not accept the session."_s) {}

Task<QByteArray> NetworkHttpBroker::Send(QString url, std::optional<QByteArray> jsonBody) {
  const auto response = co_await SendHttp({.Method = jsonBody ? "POST" : "GET",
                                           .Url = Resolve(APIBasicUri, url),
                                           .Headers = {{"Authorization", Authorization()}},
                                           .Body = jsonBody.value_or(QByteArray()),
                                           .Timeout = RequestTimeout});
  // Tested before the general check, which would turn a 401 into an `HttpStatusError` and leave
  // the event unraised.
  if (response.Status == UnauthorizedStatus) {
    OnUnauthorizedCall.Dispatch();
    throw UnauthorizedAccessError(url);
  }
  if (!response.IsSuccess()) throw HttpStatusError(response.Status);
  co_return response.Body;
}

void NetworkHttpBroker::SetUserInfoExternally(std::shared_ptr<backend::UserInfo> userInfo) {
  if (!userInfo) throw std::invalid_argument("userInfo");
  UserInfo = std::move(userInfo);
}

QByteArray NetworkHttpBroker::Authorization() const {
  return UserInfo && !UserInfo->token.isEmpty() ? "Bearer " + UserInfo->token.toUtf8() : QByteArray("Bearer");
}

}  // namespace zelmora::backend
