/*
 * Polls the ad networks, requesting a video from those that have none ready, and plays one on
 * demand. For a showing, the caller's callbacks are placed on the chosen network, and closing the
 * video removes them again.
 */
#include "shop/ads/ad_controller.h"

#include <algorithm>

#include "core/config/settings.h"
#include "core/log/logger.h"
#include "platform/async/wait.h"
#include "platform/device/device.h"

namespace zelmora::shop {
namespace {
constexpr auto CheckAdsTimer = 10s;
}  // namespace

void AdController::Init() {
  const core::Settings& settings = core::Settings::Current();
  AddNetwork(
      std::make_unique<VideoAdNetwork>(Device::Current().Ads(), settings.adApplicationId, settings.adRewardPlacement));
  // Networks added before this call are initialized here too, ahead of the first request.
  for (const auto& network : _adNetworks) network->Init();
  KeepAdsLoaded();
}

Task<> AdController::KeepAdsLoaded() {
  while (true) {
    for (const auto& network : _adNetworks) {
      if (!network->IsRewardAvailable()) network->RequestRewardVideo();
    }
    co_await Delay(CheckAdsTimer, Token());
  }
}

void AdController::ShowRewardVideo(std::function<void()> onComplete, std::function<void(const QString&)> onFailed) {
  core::Logger::Log(u"Ads. Show reward video"_s);
  // The order of adding is the order of preference.
  const auto ready = std::ranges::find_if(_adNetworks, &IAdNetwork::IsRewardAvailable);
  if (ready == _adNetworks.end()) {
    core::Logger::Log(u"Ads. Failed reward video"_s);
    // With nothing ready the caller hears of it before this method returns, and no network's
    // callbacks are touched.
    return onFailed(u"No Ads Ready"_s);
  }

  IAdNetwork& network = **ready;
  network.OnRewardVideoWatched = [onComplete = std::move(onComplete)] {
    core::Logger::Log(u"Ads. Finish reward video"_s);
    onComplete();
  };
  network.OnRewardVideoFailed = [&network, onFailed = std::move(onFailed)](const QString& reason) {
    core::Logger::Log(u"Ads. Failed reward video"_s);
    // A video that never showed never closes, and later loading errors are none of the player's business.
    network.OnRewardVideoFailed = nullptr;
    // The slot that held this callback is already empty, but VideoAdNetwork calls a copy, so the
    // captured onFailed is still alive.
    onFailed(reason);
  };
  network.OnRewardVideoClosed = [&network] {
    core::Logger::Log(u"Ads. Closed reward video"_s);
    network.OnRewardVideoWatched = network.OnRewardVideoClosed = nullptr;
    network.OnRewardVideoFailed = nullptr;
    network.RequestRewardVideo();
  };
  network.ShowRewardVideo();
}

}  // namespace zelmora::shop
