/*
 * Looks the kind up in the config and instantiates its button template under the spawn parent; a
 * kind without an entry is logged and gives null.
 */
#include "liveops/events/buttons/live_ops_button_factory.h"

#include "core/log/logger.h"
#include "platform/scene/templates.h"

namespace zelmora::liveops {

LiveOpsButton* LiveOpsButtonFactory::Create(int type, const LiveOpsConfig& config) const {
  if (const auto* entry = config.Find(type)) return Instantiate<LiveOpsButton>(entry->LiveOpsButton, &_spawnParent);
  core::Logger::LogError(u"Failed to find live ops button"_s);
  return nullptr;
}

}  // namespace zelmora::liveops
