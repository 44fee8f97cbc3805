#pragma once

#include "backend/http/exchange.h"
#include "platform/async/task.h"

namespace zelmora::backend {

/// The HTTP client of the publisher's game center. A refusal fails with an `ApiException` made from the error body; a
/// failed exchange fails with `HttpError` or `TimeoutError`.
class VexmundGameCenterBrocker : public Owner {
 public:
  explicit VexmundGameCenterBrocker(QString baseUrl) : _baseUrl(std::move(baseUrl)) {}

  /// `endpoint` begins with a slash.
  [[nodiscard]] QString GetApiUrl(const QString& endpoint) const;

  /// One exchange whose answer is left as text. An empty `jsonBody` sends none.
  Task<QByteArray> CallVerfyPhoneApi(QByteArray method, QString endpoint, QString language, QByteArray jsonBody);

  template <class Answer>
  Task<Answer> CallApi(QByteArray method, QString endpoint, QString language, QByteArray jsonBody = {}) {
    co_return ReadAnswer<Answer>(co_await CallVerfyPhoneApi(method, endpoint, language, jsonBody));
  }

  template <class Answer, class Body>
  Task<Answer> CallApiPost(const QString& endpoint, const Body& body, const QString& language) {
    return CallApi<Answer>("POST", endpoint, language, ToJson(body));
  }

  template <class Answer, class Body>
  Task<Answer> CallApiPut(const QString& endpoint, const Body& body, const QString& language) {
    return CallApi<Answer>("PUT", endpoint, language, ToJson(body));
  }

  template <class Answer>
  Task<Answer> CallApiGet(const QString& endpoint, const QString& language) {
    return CallApi<Answer>("GET", endpoint, language);
  }

  template <class Answer>
  Task<Answer> CallApiDelete(const QString& endpoint, const QString& language) {
    return CallApi<Answer>("DELETE", endpoint, language);
  }

 private:
  QString _baseUrl;
};

}  // namespace zelmora::backend
