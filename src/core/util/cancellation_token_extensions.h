#pragma once

#include "platform/async/wait.h"

namespace zelmora::core::CancellationTokenExtensions {

/// Ends normally, in the first frame that finds the token cancelled.
inline Task<> WaitForCancellationAsync(const CancellationToken& token) {
  return WaitUntil([token] { return token.IsCancellationRequested(); });
}

}  // namespace zelmora::core::CancellationTokenExtensions
