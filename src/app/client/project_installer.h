#pragma once

#include "platform/scene/scope.h"

namespace zelmora::app::ProjectInstaller {

/// Makes the services that live for the whole run, and connects those that may not know each other.
void InstallBindings(Scope& scope);

}  // namespace zelmora::app::ProjectInstaller
