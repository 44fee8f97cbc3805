#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zelmora::shop {

/// How much a balance has grown; 0 when it has not. The numbers are a server's, so their difference may fit no `int`.
constexpr int Gain(int before, int after) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{after} - before, 0, std::numeric_limits<int>::max()));
}

}  // namespace zelmora::shop
