#pragma once

#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Makes the contents of `assets/` readable as resources (":/art/...", ":/sounds/..."). False when the bundle that
/// belongs beside the program is missing or damaged.
[[nodiscard]] bool MountAssets();

}  // namespace zelmora::platform
