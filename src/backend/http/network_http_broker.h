#pragma once

#include <memory>

#include "backend/http/backend_error.h"
#include "backend/http/exchange.h"
#include "backend/login/user_info.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/net/http_client.h"

namespace zelmora::backend {

/// The backend answered 401. The message names the path.
class UnauthorizedAccessError : public BackendError {
 public:
  explicit UnauthorizedAccessError(const QString& url);
};

/// The backend answered with a status that is neither a success nor 401. The message, for the log, names the status.
class HttpStatusError : public platform::HttpError {
 public:
  explicit HttpStatusError(int status);
};

/// Carries every request to the game backend, with the session's bearer token.
///
/// A call is never repeated. It fails with `UnauthorizedAccessError`, with `HttpStatusError` for any other refusal,
/// with `HttpError` for a failed exchange, with `TimeoutError`, or with `JsonError`.
class NetworkHttpBroker : public Owner {
 public:
  explicit NetworkHttpBroker(QString apiBasicUri) : APIBasicUri(std::move(apiBasicUri)) {}

  /// `url` is relative to the base address and already percent-encoded.
  template <class Answer>
  Task<Answer> Get(QString url) {
    co_return ReadAnswer<Answer>(co_await Send(std::move(url), std::nullopt));
  }

  template <class Answer, class Content>
  Task<Answer> Post(QString url, Content contentValue) {
    co_return ReadAnswer<Answer>(co_await Send(std::move(url), ToJson(contentValue)));
  }

  /// A POST when there is a body, else a GET. Gives the answer's body.
  Task<QByteArray> Send(QString url, std::optional<QByteArray> jsonBody);

  /// Throws `std::invalid_argument` for none.
  void SetUserInfoExternally(std::shared_ptr<backend::UserInfo> userInfo);

  /// Empty before the first login.
  [[nodiscard]] QString UserId() const { return UserInfo ? UserInfo->userId : QString(); }
  /// The value of the "Authorization" header; a bare "Bearer" before the first login.
  [[nodiscard]] QByteArray Authorization() const;

  const QString APIBasicUri;
  /// None before the first login.
  std::shared_ptr<backend::UserInfo> UserInfo;
  /// Raised on a 401 answer, before the call fails.
  Event<> OnUnauthorizedCall;
};

}  // namespace zelmora::backend
