/*
 * Registers the configuration and button factory at once, but leaves the controller until it is
 * asked for.
 */
#include "liveops/events/races_installer.h"

#include "liveops/events/control/live_ops_controller.h"

namespace zelmora::liveops {

void InstallRaces(Scope& scope, QQuickItem& sideButtonsParent) {
  using enum ui::DialogType;
  // Both kinds open the same dialogs and differ only in their button's template.
  scope.Make<LiveOpsConfig>(std::vector<LiveOpsConfig::Entry>{
      {0, LiveOpsRaceStart, LiveOpsRaceView, u"RaceShortcut"_s},
      {1, LiveOpsRaceStart, LiveOpsRaceView, u"GrandRaceShortcut"_s},
  });
  scope.Make<LiveOpsButtonFactory>(sideButtonsParent);
  scope.MakeLazily<LiveOpsController>();
}

}  // namespace zelmora::liveops
