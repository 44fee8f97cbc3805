#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::backend {

/// The game center's answer to a device login.
struct V2GameLogic {
  QString userId;
  QString loginToken;
};
ZELMORA_RECORD(V2GameLogic, userId, loginToken);

/// How long until another code may be mailed, and until the mailed one expires.
struct LinkEmailResponse {
  std::int64_t resendLimitExpiresInMS = 0;
  std::int64_t tokenExpiresInMS = 0;
};
ZELMORA_RECORD(LinkEmailResponse, resendLimitExpiresInMS, tokenExpiresInMS);

/// How long until another code may be texted, and until the texted one expires.
struct LinkPhoneResponse {
  std::int64_t resendLimitExpiresInMS = 0;
  std::int64_t tokenExpiresInMS = 0;
};
ZELMORA_RECORD(LinkPhoneResponse, resendLimitExpiresInMS, tokenExpiresInMS);

/// Says that a temporary password has been sent.
struct RecoveryResponse {
  QString method;
  DateTime tempPassExpiration;
};
ZELMORA_RECORD(RecoveryResponse, method, tempPassExpiration);

/// The account that a temporary password opened.
struct LoginWithTempPassResponse {
  QString userId;
  QString loginToken;
};
ZELMORA_RECORD(LoginWithTempPassResponse, userId, loginToken);

/// Answers of the game center's other endpoints, which this client does not call.
namespace entities {

/// Unlike the recovery request's method, it has no phone and travels as its code.
enum class RecoveryMethod { Telegram = 0, Email = 1, UUID = 2, Unverified = 3 };
ZELMORA_ENUM(RecoveryMethod, Telegram, Email, UUID, Unverified);

/// A new account.
struct SignUpResponse {
  QString userId;
  QString password;
  QString loginToken;
  bool newUser = false;
};
ZELMORA_RECORD(SignUpResponse, userId, password, loginToken, newUser);

/// A renewed login.
struct LoginTokenResponse {
  QString loginToken;
  QString newPassword;
};
ZELMORA_RECORD(LoginTokenResponse, loginToken, newPassword);

/// One way to recover an account.
struct RecoveryOption {
  RecoveryMethod method{};
  bool matched = false;
  QString displayData;
  QString displayField;
};
ZELMORA_RECORD(RecoveryOption, method, matched, displayData, displayField);

/// An account that may be recovered.
struct RecoveryUser {
  QString userId;
  std::vector<RecoveryOption> options;
  std::vector<RecoveryMethod> matched;
};
ZELMORA_RECORD(RecoveryUser, userId, options, matched);

/// A temporary password.
struct RecoveryResponse {
  QString userId;
  QString tempPass;
  DateTime tempPassExpiration;
};
ZELMORA_RECORD(RecoveryResponse, userId, tempPass, tempPassExpiration);

using backend::LinkEmailResponse;

}  // namespace entities

}  // namespace zelmora::backend
