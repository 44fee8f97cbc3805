/*
 * Answers from a forced value if one is set, and otherwise from Qt's report, which has no instance
 * until a backend is loaded.
 */
#include "platform/net/reachability.h"

#include <utility>

#include <QNetworkInformation>

namespace zelmora::platform {
namespace {

std::optional<bool> forcedReachability;

}  // namespace

bool IsNetworkReachable() {
  if (forcedReachability) return *forcedReachability;
  const QNetworkInformation* system = QNetworkInformation::instance();
  return !system || system->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void WatchSystemReachability() {
  QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

// Keeps the value it replaces, so nested overrides must end in reverse order of creation.
ReachabilityOverride::ReachabilityOverride(bool reachable) : _previous(std::exchange(forcedReachability, reachable)) {}

ReachabilityOverride::~ReachabilityOverride() {
  forcedReachability = _previous;
}

void ReachabilityOverride::Set(bool reachable) {
  forcedReachability = reachable;
}

}  // namespace zelmora::platform
