/*
 * Sets up the account client from a device identifier and the configured game center address, and
 * logs around the loading of the init data.
 */
#include "backend/api/client_api_service.h"

#include "backend/log.h"
#include "core/config/server_config.h"
#include "platform/device/device.h"

namespace zelmora::backend {

ClientApiService::ClientApiService(NetworkHttpBroker& broker, const QString& customIdentifier)
    : ApiServices(broker),
      _authService(broker, customIdentifier.isEmpty() ? Device::Current().Info().UniqueIdentifier : customIdentifier,
                   core::ServerConfig::Instance().GameCenterUrl()) {}

Task<records::GameInitDataVM> ClientApiService::InitData(records::GameInitParams initParams) {
  qCDebug(BackendLog, "initData Begin ...");
  auto initData = co_await GetGameInitDataAsync(std::move(initParams));
  // Not reached when the request throws, so a start without this line means a failed or unfinished
  // load.
  qCDebug(BackendLog, "init data recived");
  co_return initData;
}

}  // namespace zelmora::backend
