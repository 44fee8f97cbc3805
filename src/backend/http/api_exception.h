#pragma once

#include <optional>

#include "backend/http/backend_error.h"

namespace zelmora::backend {

class ApiException;

/// A failed operation as a plain value.
struct ApiError {
  int code = 0;
  QString name;
  QString message;

  [[nodiscard]] ApiException GetException() const;
  [[nodiscard]] QString ToDetailedString() const;
};

/// How the backend client and the account client tell the screens that an operation failed.
class ApiException : public BackendError {
 public:
  static constexpr int DefaultStatusCode = 400;

  ApiException(QString name, const QString& message) : ApiException(DefaultStatusCode, std::move(name), message) {}
  ApiException(int statusCode, QString name, const QString& message)
      : ApiException(statusCode, std::move(name), message, message) {}
  ApiException(int statusCode, QString name, QString message, const QString& logText);

  [[nodiscard]] static ApiException UnknownError();
  [[nodiscard]] static ApiException NoResponse();
  [[nodiscard]] static ApiException Unauthorized();
  [[nodiscard]] static ApiException CreateLocalError(const QString& message);
  /// Stands in for any failure of a call, of which it keeps only the message.
  [[nodiscard]] static ApiException Wrapping(const std::exception& failure);

  [[nodiscard]] ApiError GetApiError() const { return {StatusCode, Name, Message()}; }

  /// An HTTP status, or one of the local codes.
  int StatusCode;
  QString Name;
  /// The status of the server's answer that failed the call, kept through `Wrapping`, so that a screen can say it in
  /// the player's words; none when no answer came.
  std::optional<int> HttpStatus;
};

}  // namespace zelmora::backend
