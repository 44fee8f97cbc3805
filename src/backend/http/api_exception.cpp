/*
 * Builds the exceptions by which backend failures are reported, either from fixed codes for known
 * cases or by wrapping another exception.
 */
#include "backend/http/api_exception.h"

#include "backend/http/network_http_broker.h"
#include "platform/text/format.h"
#include "platform/vocabulary.h"

namespace zelmora::backend {

ApiException ApiError::GetException() const {
  return {code, name, message};
}

QString ApiError::ToDetailedString() const {
  return Format(u"{0} - {1} - {2}", code, name, message);
}

ApiException::ApiException(int statusCode, QString name, QString message, const QString& logText)
    : BackendError(std::move(message), logText), StatusCode(statusCode), Name(std::move(name)) {}

// The negative codes here and in `NoResponse` cannot collide with an HTTP status.
ApiException ApiException::UnknownError() {
  return {-1, u"unknown-error"_s, u"Something went wrong"_s};
}

ApiException ApiException::NoResponse() {
  return {-2, u"no-response"_s, u"No response from server"_s};
}

ApiException ApiException::Unauthorized() {
  return {401, u"unauthorized"_s, u"Unauthorized"_s};
}

ApiException ApiException::CreateLocalError(const QString& message) {
  return {100, u"local-error"_s, message};
}

// The wrapper has its own `StatusCode` and name; the server's status is kept in `HttpStatus`. An
// `HttpStatusError` with 404 gives `DefaultStatusCode` and an `HttpStatus` of 404.
ApiException ApiException::Wrapping(const std::exception& failure) {
  ApiException wrapped{DefaultStatusCode, u"api call exception"_s, MessageOf(failure),
                       QString::fromUtf8(failure.what())};
  if (const auto* refused = dynamic_cast<const HttpStatusError*>(&failure)) wrapped.HttpStatus = refused->Code();
  // Copied so that wrapping a second time does not lose that 404.
  if (const auto* api = dynamic_cast<const ApiException*>(&failure)) wrapped.HttpStatus = api->HttpStatus;
  return wrapped;
}

}  // namespace zelmora::backend
