#pragma once

#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Makes the contents of `assets/` readable as resources (":/art/...", ":/sounds/..."). False when the bundle that
/// belongs beside the program is missing or damaged.
[[nodiscard]] bool MountAssets();

/// Lets the process's pages of the bundle go back to the system's file cache, as what was read from it has been
/// painted, played or parsed; whatever is read later comes back from that cache. Any thread.
void ReleaseAssetPages();

}  // namespace zelmora::platform
