#include "backend/account/auth_services.h"

#include "backend/account/application_consts.h"
#include "backend/log.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"

namespace zelmora::backend {
namespace {

using localization::GameLocalization;
using records::RecoveryMethod;

/// This game's id at the game center.
constexpr int GameCenterAppId = 4;

void CheckAddress(RecoveryMethod kind, const QString& address) {
  if (kind == RecoveryMethod::Email && !ApplicationConsts::IsEmailValid(address)) {
    throw InvalidAddressError(
        GameLocalization::Translate(localization::LocalizationKeys::ServerError::InvalidEmail).toStdString());
  }
  if (kind == RecoveryMethod::Phone && !ApplicationConsts::IsPhoneNumberValid(address)) {
    throw InvalidAddressError(
        GameLocalization::Translate(localization::LocalizationKeys::ServerError::InvalidPhoneNumber).toStdString());
  }
}

JsonObject RecoveryTarget(RecoveryMethod method, const QString& address) {
  return JsonObject().Add("method", EnumName(method)).Add("address", address);
}

}  // namespace

AuthServices::AuthServices(NetworkHttpBroker& broker, QString deviceIdentifier, QString gameCenterUrl)
    : UUId(std::move(deviceIdentifier)), _broker(broker), _gameCenter(std::move(gameCenterUrl)) {}

QString AuthServices::CurrentLanguage() {
  return GameLocalization::ServerLanguageCode();
}

Task<V2GameLogic> AuthServices::LoginGameCenterAsync(QString region) {
  const auto body = JsonObject().Add("uuid", UUId).Add("appid", GameCenterAppId).Add("region", region);
  return _gameCenter.CallApiPost<V2GameLogic>(u"/v2/auth/login"_s, body, CurrentLanguage());
}

Task<std::shared_ptr<UserInfo>> AuthServices::LoginBackendAsync(const QString& userId, const QString& loginToken) {
  return LoginUserAsync(userId, loginToken);
}

Task<std::shared_ptr<UserInfo>> AuthServices::LoginUserAsync(QString userId, QString gameCenterToken) {
  try {
    const auto body = JsonObject().Add("userId", userId).Add("loginToken", gameCenterToken);
    auto session = std::make_shared<backend::UserInfo>(co_await _broker.Post<backend::UserInfo>(u"auth/login"_s, body));
    session->gameCenterToken = gameCenterToken;
    SetLoginInfoExternally(session);
    co_return session;
  } catch (const OperationCanceled&) {
    throw;
  } catch (const HttpError& error) {
    throw ApiException(Format(u"http exception code {0}", error.Code()), QString::fromUtf8(error.what()));
  } catch (const std::exception& failure) {
    throw ApiException::Wrapping(failure);
  }
}

void AuthServices::SetLoginInfoExternally(const std::shared_ptr<backend::UserInfo>& userInfo) {
  _broker.SetUserInfoExternally(userInfo);
  UserInfo = userInfo;
}

Task<std::optional<LinkEmailResponse>> AuthServices::LinkEmailAsync(QString email) {
  CheckAddress(RecoveryMethod::Email, email);
  co_return co_await PostForApp<LinkEmailResponse>(u"/v2/auth/link-email"_s,
                                                   Credentials().Add("email", email).Add("useCode", true));
}

Task<std::optional<LinkPhoneResponse>> AuthServices::LinkPhoneNumberAsync(QString phoneNumber) {
  CheckAddress(RecoveryMethod::Phone, phoneNumber);
  co_return co_await PostForApp<LinkPhoneResponse>(u"/v2/auth/link-phone"_s, Credentials().Add("phone", phoneNumber));
}

Task<bool> AuthServices::VerifyEmailAsync(QString verificationToken) {
  try {
    const auto body = JsonObject().Add("userId", SignedIn().userId).Add("token", verificationToken);
    const auto answer = co_await PostForApp<JsonValue>(u"/v2/auth/verify-email"_s, body);
    co_return answer && (!answer->IsBool() || answer->AsBool());
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    qCInfo(BackendLog, "The e-mail code was not verified: %s", failure.what());
    co_return false;
  }
}

Task<bool> AuthServices::VerifyPhoneNumberAsync(QString smsToken) {
  const auto body = ToJson(Credentials().Add("code", smsToken).Add("appid", GameCenterAppId));
  co_await _gameCenter.CallVerfyPhoneApi("POST", u"/v2/auth/verify-phone"_s, CurrentLanguage(), body);
  co_return true;
}

Task<std::optional<RecoveryResponse>> AuthServices::RequestRecoveryAsync(RecoveryMethod method, QString address) {
  CheckAddress(method, address);
  co_return co_await PostForApp<RecoveryResponse>(u"/v2/auth/recovery"_s, RecoveryTarget(method, address));
}

Task<std::shared_ptr<UserInfo>> AuthServices::RecoveryVerifyAsync(QString address, RecoveryMethod method,
                                                                  QString tempPass, QString uuid) {
  const auto body = RecoveryTarget(method, address).Add("tempPass", tempPass).Add("uuid", uuid);
  const auto account = co_await PostForApp<LoginWithTempPassResponse>(u"/v2/auth/recovery/verify"_s, body);
  if (!account || account->loginToken.isEmpty())
    throw ApiException(u"recovery verify"_s, u"invalid recovery request"_s);
  co_return co_await LoginUserAsync(account->userId, account->loginToken);
}

Task<records::PaymentVM> AuthServices::RequestPaymentAsync(records::PaymentRequestParams paymentRequestParams) {
  try {
    const auto payment = co_await _gameCenter.CallApiPost<std::optional<records::Payment>>(
        u"/v2/payment/request"_s, paymentRequestParams, CurrentLanguage());
    if (!payment || payment->paymentUrl.isEmpty())
      throw ApiException(u"Request Payment"_s, u"Invalid request payment"_s);
    co_return {.IsSuccess = true, .PaymentInfo = payment};
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    co_return {.IsSuccess = false, .Message = BackendError::MessageOf(failure)};
  }
}

template <class Answer>
Task<std::optional<Answer>> AuthServices::PostForApp(const QString& endpoint, JsonObject body) {
  return _gameCenter.CallApiPost<std::optional<Answer>>(endpoint, body.Add("appid", GameCenterAppId),
                                                        CurrentLanguage());
}

const UserInfo& AuthServices::SignedIn() const {
  if (!UserInfo) throw std::logic_error("Nobody is signed in.");
  return *UserInfo;
}

JsonObject AuthServices::Credentials() const {
  return JsonObject().Add("userId", SignedIn().userId).Add("loginToken", SignedIn().gameCenterToken);
}

}  // namespace zelmora::backend
