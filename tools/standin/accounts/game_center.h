#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "standin/server/world.h"

namespace zelmora::standin {

/// A verification code that would have gone out by mail or text message.
struct SentCode {
  enum class Purpose { LinkEmail, LinkPhone, Recovery };

  Purpose For;
  std::string Address;
  std::string Code;
  std::string UserId;
  platform::UtcTime Expiry;
  bool Spent = false;
};

/// Signs devices in, links addresses to accounts and recovers accounts; also the backend's own login.
class GameCenter {
 public:
  explicit GameCenter(World& world);

  /// Oldest first. A tester reads it at /outbox.
  const std::vector<SentCode>& Outbox() const { return _outbox; }

  /// How long a backend login says that its token is valid.
  std::chrono::minutes SessionLifetime = std::chrono::days(30);

 private:
  JsonValue LoginDevice(const Request& request);
  JsonValue LoginBackend(const Request& request);
  JsonValue Link(SentCode::Purpose purpose, const Request& request);
  JsonValue VerifyEmail(const Request& request);
  JsonValue VerifyPhone(const Request& request);
  JsonValue RequestRecovery(const Request& request);
  JsonValue VerifyRecovery(const Request& request);
  JsonValue RequestPayment(const Request& request);
  JsonValue ReadOutbox(const Request& request);

  Account& OwnerOfLoginToken(const Request& request);
  Account* OwnerOfAddress(const std::string& address);
  const SentCode& SendCode(SentCode::Purpose purpose, const std::string& address, const Account& account);
  const SentCode& SpendCode(SentCode::Purpose purpose, const std::string& userId, const std::string& code);

  World& _world;
  std::vector<SentCode> _outbox;
};

}  // namespace zelmora::standin
