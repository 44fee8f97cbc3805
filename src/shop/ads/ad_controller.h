#pragma once

#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "shop/ads/ad_network.h"

namespace zelmora::shop {

/// Keeps the ad networks' rewarded videos loaded, and shows the first that is ready.
class AdController : public Owner {
 public:
  /// Adds the device's network after those added so far, and starts loading.
  void Init();
  void AddNetwork(std::unique_ptr<IAdNetwork> network) { _adNetworks.push_back(std::move(network)); }

  /// The callbacks replace those of any earlier video.
  void ShowRewardVideo(std::function<void()> onComplete, std::function<void(const QString& reason)> onFailed);

 private:
  Task<> KeepAdsLoaded();

  std::vector<std::unique_ptr<IAdNetwork>> _adNetworks;
};

using IAdController = AdController;

}  // namespace zelmora::shop
