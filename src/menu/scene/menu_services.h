#pragma once

#include "platform/scene/scope.h"

namespace zelmora::menu {

/// Binds the menu's services that outlive its scene.
void InstallRunWideServices(Scope& application);

}  // namespace zelmora::menu
