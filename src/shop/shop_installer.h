#pragma once

#include "platform/scene/scope.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// Binds the package list, the purchase manager and the ad controller for as long as the menu's scene lasts.
void InstallShop(Scope& scope);

}  // namespace zelmora::shop
