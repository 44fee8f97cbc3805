#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "backend/account/account_records.h"
#include "backend/account/vexmund_game_center_brocker.h"
#include "backend/http/api_exception.h"
#include "backend/http/network_http_broker.h"
#include "records/purchase.h"
#include "records/recovery_method.h"

namespace zelmora::backend {

/// An e-mail address or phone number that is not worth a request. The message is already translated.
class InvalidAddressError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The player's account at the game center: signing in, linking an address, and recovery onto this device.
///
/// Unless an operation says otherwise, it fails as `VexmundGameCenterBrocker` does. Linking and verifying fail before
/// the first login.
class AuthServices : public Owner {
 public:
  AuthServices(NetworkHttpBroker& broker, QString deviceIdentifier, QString gameCenterUrl);

  [[nodiscard]] static QString CurrentLanguage();

  Task<V2GameLogic> LoginGameCenterAsync(QString region);
  Task<std::shared_ptr<backend::UserInfo>> LoginBackendAsync(const QString& userId, const QString& loginToken);
  /// Trades a game-center token for a backend session and hands that to the broker. Fails only with `ApiException`.
  Task<std::shared_ptr<backend::UserInfo>> LoginUserAsync(QString userId, QString gameCenterToken);
  void SetLoginInfoExternally(const std::shared_ptr<backend::UserInfo>& userInfo);

  Task<std::optional<LinkEmailResponse>> LinkEmailAsync(QString email);
  Task<std::optional<LinkPhoneResponse>> LinkPhoneNumberAsync(QString phoneNumber);
  /// Never fails: a failure gives false.
  Task<bool> VerifyEmailAsync(QString verificationToken);
  /// True, or a failure.
  Task<bool> VerifyPhoneNumberAsync(QString smsToken);

  Task<std::optional<RecoveryResponse>> RequestRecoveryAsync(records::RecoveryMethod method, QString address);
  /// Signs in as the recovered account, without storing the session.
  Task<std::shared_ptr<backend::UserInfo>> RecoveryVerifyAsync(QString address, records::RecoveryMethod method,
                                                               QString tempPass, QString uuid);

  /// Never fails: a failure gives `IsSuccess` false and its message.
  Task<records::PaymentVM> RequestPaymentAsync(records::PaymentRequestParams paymentRequestParams);

  /// None before the first login.
  std::shared_ptr<backend::UserInfo> UserInfo;
  /// The device identifier. It signs the device in all by itself, so it is never logged.
  QString UUId;

 private:
  template <class Answer>
  Task<std::optional<Answer>> PostForApp(const QString& endpoint, JsonObject body);
  [[nodiscard]] const backend::UserInfo& SignedIn() const;
  [[nodiscard]] JsonObject Credentials() const;

  NetworkHttpBroker& _broker;
  VexmundGameCenterBrocker _gameCenter;
};

}  // namespace zelmora::backend
