#pragma once

#include "platform/scene/scope.h"
#include "platform/vocabulary.h"

namespace zelmora::liveops {

/// Binds the event bucket's fetch and its state checker for as long as the menu's scene lasts.
void InstallLeaderboards(Scope& scope);

}  // namespace zelmora::liveops
