#pragma once

#include <functional>
#include <memory>

#include "backend/account/account_records.h"
#include "backend/login/user_info.h"
#include "platform/async/task.h"

namespace zelmora::backend {

class AuthServices;
class ClientApiService;

/// Makes sure that there is a usable session.
class ILoginHandler {
 public:
  virtual ~ILoginHandler() = default;

  /// True when the session is usable, false when a server refused. Fails when the game center cannot be reached.
  /// `forceLogin` discards the stored session first.
  virtual Task<bool> Login(bool forceLogin, QString region) = 0;
};

/// Signs in at the game center and at the backend, each only when the stored session does not spare it.
class LoginHandler : public ILoginHandler, public Owner {
 public:
  /// The API client is asked for at each login, since it is made only when the network is initialised.
  explicit LoginHandler(std::function<ClientApiService&()> apiService) : _apiService(std::move(apiService)) {}

  Task<bool> Login(bool forceLogin, QString region) override;

  /// Whether the running version is not the given one. Throws `std::invalid_argument` for a text that is no version.
  [[nodiscard]] static bool IsGameUpdate(const QString& lastVersion);

 private:
  Task<V2GameLogic> LoginGameCenter(QString region);
  Task<std::shared_ptr<UserInfo>> LoginBackend(QString userId, QString gameCenterToken);
  [[nodiscard]] AuthServices& Auth() const;

  std::function<ClientApiService&()> _apiService;
};

}  // namespace zelmora::backend
