/*
 * Answers the store's packages from a cache that is refilled over the socket when it is stale or
 * the caller insists.
 */
#include "realtime/access/data_access.h"

#include "backend/login/user_info_handler.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

QString DataAccessPoint::GameCenterToken() {
  return backend::UserInfoHandler::Instance().CurrentUserInfo()->gameCenterToken;
}

Task<std::vector<records::StoreItemDto>> ShopAccessHandler::GetStorePackages(bool force) {
  if (!force && _fetchCooldown.IsCoolingDown()) {
    qCDebug(NetworkLog, "The store's packages are still fresh.");
    co_return _cachedPackages;
  }
  // Even a forced request does not start a second fetch beside a running one.
  if (_isGettingPackage) co_return _cachedPackages;

  _isGettingPackage = true;
  auto answer = co_await _serverServices.GetPackages(_userId);
  _isGettingPackage = false;
  if (answer.HasError()) {
    qCInfo(NetworkLog, "The store's packages could not be fetched: %s", qUtf8Printable(answer.Error));
  } else {
    _cachedPackages = std::move(answer.Data).value_or(std::vector<records::StoreItemDto>());
    // Only a success starts the cooldown, so after a failure the next call asks again.
    _fetchCooldown.MarkUsed();
  }
  co_return _cachedPackages;
}

}  // namespace zelmora::realtime
