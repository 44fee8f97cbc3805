#pragma once

#include <optional>

namespace zelmora::platform {

/// Whether the device has some network. Where the system cannot tell, it counts as reachable.
bool IsNetworkReachable();

/// Starts following the system's report. A game whose servers run on this machine leaves it out, and so plays offline.
void WatchSystemReachability();

/// Decides what `IsNetworkReachable` answers for as long as it lives, whatever the system reports.
class ReachabilityOverride {
 public:
  explicit ReachabilityOverride(bool reachable);
  ~ReachabilityOverride();
  ReachabilityOverride(const ReachabilityOverride&) = delete;
  ReachabilityOverride& operator=(const ReachabilityOverride&) = delete;

  void Set(bool reachable);

 private:
  std::optional<bool> _previous;
};

}  // namespace zelmora::platform
