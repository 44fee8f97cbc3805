#pragma once

#include <map>

#include "platform/async/task.h"
#include "platform/device/commerce_services.h"
#include "platform/device/desktop/device_log.h"

namespace zelmora::platform {

/// Stands in for a video with the timed card `SandboxAdCard`, which can be closed early, and loads the next by itself.
class SandboxAds final : public IRewardedAdService, public Owner {
 public:
  static constexpr std::chrono::seconds AdLength{5};

  explicit SandboxAds(DeviceLog& log) : _log(log) {}

  void Configure(const QString& applicationId) override { _configured = !applicationId.isEmpty(); }
  void Prepare(const QString& placementId) override;
  bool IsLoaded(const QString& placementId) const override;
  void Show(const QString& placementId) override { Play(placementId); }

 private:
  Task<> Load(QString placementId);
  Task<> Play(QString placementId);

  DeviceLog& _log;
  bool _configured = false;
  /// Every prepared placement, and whether its ad is loaded.
  std::map<QString, bool> _placements;
};

}  // namespace zelmora::platform
