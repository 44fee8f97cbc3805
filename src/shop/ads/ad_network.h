#pragma once

#include <functional>

#include "platform/async/owner.h"
#include "platform/device/commerce_services.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// What an ad network reports. Each is called only when it is set.
struct IAdResponse {
  std::function<void()> OnRewardVideoReady;
  std::function<void(const QString& reason)> OnRewardVideoFailed;
  std::function<void()> OnRewardVideoClosed;
  std::function<void()> OnRewardVideoWatched;
};

/// One source of rewarded videos.
class IAdNetwork : public IAdResponse {
 public:
  virtual ~IAdNetwork() = default;

  virtual void Init() = 0;
  virtual void RequestRewardVideo() = 0;
  [[nodiscard]] virtual bool IsRewardAvailable() const = 0;
  virtual void ShowRewardVideo() = 0;
  [[nodiscard]] virtual QString GetName() const = 0;
};

/// The device's ad service as an ad network.
class VideoAdNetwork final : public IAdNetwork, public Owner {
 public:
  VideoAdNetwork(IRewardedAdService& service, QString appId, QString rewardPlacement)
      : _service(service), _appId(std::move(appId)), _rewardPlacement(std::move(rewardPlacement)) {}

  void Init() override { _service.Configure(_appId); }
  /// Only the first request counts: from then on the service keeps an ad ready by itself.
  void RequestRewardVideo() override;
  [[nodiscard]] bool IsRewardAvailable() const override { return _listening && _service.IsLoaded(_rewardPlacement); }
  void ShowRewardVideo() override { _service.Show(_rewardPlacement); }
  [[nodiscard]] QString GetName() const override { return u"VideoAdNetwork"_s; }

 private:
  void OnClosed(bool earned);

  IRewardedAdService& _service;
  QString _appId;
  QString _rewardPlacement;
  bool _listening = false;
};

}  // namespace zelmora::shop
