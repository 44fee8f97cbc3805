#pragma once

#include "backend/account/auth_services.h"
#include "backend/api/api_services.h"

namespace zelmora::backend {

/// The game's one backend client, together with the account client on the same broker.
class ClientApiService : public ApiServices {
 public:
  /// An empty `customIdentifier` signs in with the device's own.
  explicit ClientApiService(NetworkHttpBroker& broker, const QString& customIdentifier = {});

  [[nodiscard]] AuthServices& Auth() { return _authService; }

  /// `GetGameInitDataAsync`, with its start and end in the debug log.
  Task<records::GameInitDataVM> InitData(records::GameInitParams initParams);

 private:
  AuthServices _authService;
};

}  // namespace zelmora::backend
