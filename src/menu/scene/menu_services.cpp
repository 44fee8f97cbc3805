/*
 * Binds these services in the application's scope, not the scene's, so what they hold carries over
 * between visits.
 */
#include "menu/scene/menu_services.h"

#include "menu/play/match_hand_over.h"
#include "menu/scene/menu_memory.h"
#include "menu/tutorial/tutorials_container.h"

namespace zelmora::menu {

void InstallRunWideServices(Scope& application) {
  application.MakeLazily<MenuMemory>();
  application.MakeLazily<TutorialsContainer>();
  application.MakeLazily<MatchHandOver>();
}

}  // namespace zelmora::menu
