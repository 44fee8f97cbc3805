#pragma once

#include <optional>

#include "core/region/check_region.h"
#include "platform/async/task.h"

namespace zelmora::core {

/// Tells where the player is.
class IRegionDetection {
 public:
  virtual ~IRegionDetection() = default;

  virtual Task<std::optional<CheckRegionRespond>> CheckRegion() = 0;
  virtual bool SaveRegion(const CheckRegionRespond& respond) = 0;
  /// Selects the other variant of the screens that have two.
  virtual bool IsInParadise() const = 0;
  virtual QString Region() const = 0;
};

/// The region service of this client. It asks nobody: the region is whatever is stored.
class GrendaxGateManager final : public IRegionDetection {
 public:
  Task<std::optional<CheckRegionRespond>> CheckRegion() override;
  bool SaveRegion(const CheckRegionRespond& /*respond*/) override { return true; }
  bool IsInParadise() const override { return false; }
  QString Region() const override;

  static bool IsRegionSetBefore() { return true; }
  static QString ApiUrl();
  static void SetServerConfig(const QString& baseUrl, const QString& gameCenterUrl);
};

}  // namespace zelmora::core
