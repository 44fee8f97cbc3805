/*
 * Sends one request to the game center and gives back the raw answer, or throws an `ApiException`
 * built from the error body. The typed calls of the header go through `CallVerfyPhoneApi`, so its
 * status check covers them too.
 */
#include "backend/account/vexmund_game_center_brocker.h"

#include "backend/http/api_exception.h"
#include "localization/localization_settings.h"
#include "platform/net/http_client.h"

namespace zelmora::backend {
namespace {

// Null passes and is read through `AsText`. Another type throws, which sends `RefusalOf` to its
// fallback.
QString TextMember(const JsonValue& error, std::string_view name) {
  if (!error.IsObject()) throw JsonError(u"expected an object"_s);
  const auto member = error[name];
  if (!member.IsText() && !member.IsNull()) throw JsonError(u"expected a text"_s, QString::fromUtf8(name));
  return member.AsText();
}

ApiException RefusalOf(const HttpResponse& response) {
  try {
    const auto error = JsonValue::Parse(response.Body);
    // Its message may repeat the address or the code that it refuses.
    return {response.Status, TextMember(error, "detail"), TextMember(error, "message"),
            u"The game center answered with status %1."_s.arg(response.Status)};
  } catch (const JsonError& unreadable) {
    // A body that is not the expected JSON, such as an HTML page, still keeps its status: the body
    // becomes the name and the parse error the message.
    return {response.Status, QString::fromUtf8(response.Body), QString::fromUtf8(unreadable.what())};
  }
}

}  // namespace

QString VexmundGameCenterBrocker::GetApiUrl(const QString& endpoint) const {
  // A base ending in "/" joined to "/login" gives one slash, not two.
  return localization::WithoutTrailingSlashes(_baseUrl) + endpoint;
}

Task<QByteArray> VexmundGameCenterBrocker::CallVerfyPhoneApi(QByteArray method, QString endpoint, QString language,
                                                             QByteArray jsonBody) {
  const auto response = co_await SendHttp({.Method = method,
                                           .Url = QUrl(GetApiUrl(endpoint)),
                                           .Headers = {{"lang", language.toUtf8()}},
                                           .Body = jsonBody,
                                           .Timeout = RequestTimeout});
  // Without this check `CallApi` would read an error body as the answer.
  if (!response.IsSuccess()) throw RefusalOf(response);
  co_return response.Body;
}

}  // namespace zelmora::backend
