#pragma once

#include "backend/login/login_handler.h"
#include "core/region/region_detection.h"
#include "realtime/owner/network_startup.h"

namespace zelmora::app {

/// Signs in, one login at a time, and signs in again whenever the backend refuses the session. It lives for the run.
class SessionKeeper : public Owner {
 public:
  void Init(realtime::INetworkStartup& network, backend::ILoginHandler& login, core::IRegionDetection& region);

  /// Sets up the backend client, and from then on answers its refusals.
  backend::ClientApiService& InitNetwork();
  /// True when the session is usable. It waits for a login that is already running.
  Task<bool> SignIn(bool force);

 private:
  void OnUnauthorized();
  Task<> SignInAgain();

  realtime::INetworkStartup* _network = nullptr;
  backend::ILoginHandler* _login = nullptr;
  core::IRegionDetection* _region = nullptr;
  Task<bool> _latestLogin = FromResult(false);
};

}  // namespace zelmora::app
