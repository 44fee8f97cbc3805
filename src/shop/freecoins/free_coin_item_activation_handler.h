#pragma once

#include "core/behaviour/common_behaviour.h"
#include "core/region/region_detection.h"

namespace zelmora::shop {

/// Shows or hides what it holds by the player's region, once, at its start.
class FreeCoinItemActivationHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  [[nodiscard]] virtual bool CheckActivation(const core::IRegionDetection& region) const = 0;

 private:
  void Init(core::IRegionDetection& regionDetection) { _regionDetection = &regionDetection; }
  void Start() override { SetActive(CheckActivation(*_regionDetection)); }

  Injection _injection{this, &FreeCoinItemActivationHandler::Init};
  const core::IRegionDetection* _regionDetection = nullptr;
};

/// The social-link offer is not made in every region.
class FollowInstagramActivationHandler : public FreeCoinItemActivationHandler {
  Q_OBJECT
  QML_ELEMENT

 private:
  [[nodiscard]] bool CheckActivation(const core::IRegionDetection& region) const override {
    return !region.IsInParadise();
  }
};

}  // namespace zelmora::shop
