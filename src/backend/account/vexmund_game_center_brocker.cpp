#include "backend/account/vexmund_game_center_brocker.h"

#include "backend/http/api_exception.h"
#include "platform/net/http_client.h"

namespace zelmora::backend {
namespace {

QString TextMember(const JsonValue& error, std::string_view name) {
  if (!error.IsObject()) throw JsonError(u"expected an object"_s);
  const auto member = error[name];
  if (!member.IsText() && !member.IsNull()) throw JsonError(u"expected a text"_s, QString::fromUtf8(name));
  return member.AsText();
}

ApiException RefusalOf(const HttpResponse& response) {
  try {
    const auto error = JsonValue::Parse(response.Body);
    return {response.Status, TextMember(error, "detail"), TextMember(error, "message")};
  } catch (const JsonError& unreadable) {
    return {response.Status, QString::fromUtf8(response.Body), QString::fromUtf8(unreadable.what())};
  }
}

}  // namespace

QString VexmundGameCenterBrocker::GetApiUrl(const QString& endpoint) const {
  auto base = _baseUrl;
  while (base.endsWith(u'/')) base.chop(1);
  return base + endpoint;
}

Task<QByteArray> VexmundGameCenterBrocker::CallVerfyPhoneApi(QByteArray method, QString endpoint, QString language,
                                                             QByteArray jsonBody) {
  const auto response = co_await SendHttp({.Method = method,
                                           .Url = QUrl(GetApiUrl(endpoint)),
                                           .Headers = {{"lang", language.toUtf8()}},
                                           .Body = jsonBody,
                                           .Timeout = RequestTimeout});
  if (!response.IsSuccess()) throw RefusalOf(response);
  co_return response.Body;
}

}  // namespace zelmora::backend
