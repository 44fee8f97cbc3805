#pragma once

#include "liveops/events/buttons/live_ops_button.h"
#include "liveops/events/live_ops_config.h"

namespace zelmora::liveops {

/// Makes the events' buttons in their row of the home page.
class LiveOpsButtonFactory {
 public:
  explicit LiveOpsButtonFactory(QQuickItem& spawnParent) : _spawnParent(spawnParent) {}

  /// None for a kind that has no template.
  [[nodiscard]] LiveOpsButton* Create(int type, const LiveOpsConfig& config) const;

 private:
  QQuickItem& _spawnParent;
};

}  // namespace zelmora::liveops
