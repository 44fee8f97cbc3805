#include "app/startup/session_keeper.h"

#include "core/log/logger.h"
#include "platform/async/wait.h"
#include "platform/text/format.h"

namespace zelmora::app {

void SessionKeeper::Init(realtime::INetworkStartup& network, backend::ILoginHandler& login,
                         core::IRegionDetection& region) {
  _network = &network;
  _login = &login;
  _region = &region;
}

backend::ClientApiService& SessionKeeper::InitNetwork() {
  return _network->InitNetwork([self = Ref(this)] {
    if (self) self->OnUnauthorized();
  });
}

Task<bool> SessionKeeper::SignIn(bool force) {
  while (!_latestLogin.IsDone()) co_await WhenAny(_latestLogin);
  _latestLogin = _login->Login(force, _region->Region());
  const bool signedIn = co_await _latestLogin;
  if (signedIn) _network->OnSignedIn();
  co_return signedIn;
}

// A refusal during a login is that login's own, or one that it is about to cure.
void SessionKeeper::OnUnauthorized() {
  if (_latestLogin.IsDone()) SignInAgain();
}

// Nobody waits for it, so its failure is written here. A refused login has been written by the login itself.
Task<> SessionKeeper::SignInAgain() {
  try {
    co_await SignIn(true);
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    core::Logger::LogError(Format(u"Log in failed: {0}", failure.what()));
  }
}

}  // namespace zelmora::app
