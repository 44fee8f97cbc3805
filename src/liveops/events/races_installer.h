#pragma once

#include <QQuickItem>

#include "platform/scene/scope.h"

namespace zelmora::liveops {

/// Binds the timed events for as long as the menu's scene lasts. The `LiveOpsController` is made, and begins to listen,
/// at the first request for it; the events' buttons go under `sideButtonsParent`.
void InstallRaces(platform::Scope& scope, QQuickItem& sideButtonsParent);

}  // namespace zelmora::liveops
