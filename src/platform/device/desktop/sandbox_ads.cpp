/*
 * Runs rewarded ads as a cycle for each placement: load, show as a timed card, report, load again.
 * The map of placements is the state that Prepare, Load and Play share.
 */
#include "platform/device/desktop/sandbox_ads.h"

#include "platform/device/desktop/device_sheet.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

constexpr auto AdLoadTime = 500ms;
constexpr auto AdRetryTime = 5s;

}  // namespace

void SandboxAds::Prepare(const QString& placementId) {
  // Insertion succeeds once for each id, so a repeated Prepare starts no second load. Before
  // configuration nothing is inserted, and a later call can still begin.
  if (_configured && _placements.try_emplace(placementId, false).second) Load(placementId);
}

bool SandboxAds::IsLoaded(const QString& placementId) const {
  const auto found = _placements.find(placementId);
  return found != _placements.end() && found->second;
}

Task<> SandboxAds::Load(QString placementId) {
  co_await Delay(AdLoadTime);
  while (!_log.Record(DeviceService::Ads, u"load"_s)) {
    Failed.Dispatch(u"No ad could be loaded"_s);
    co_await Delay(AdRetryTime);
  }
  _placements[placementId] = true;
  Loaded.Dispatch(placementId);
}

Task<> SandboxAds::Play(QString placementId) {
  if (!IsLoaded(placementId) || !_log.Record(DeviceService::Ads, u"show"_s)) {
    co_return Failed.Dispatch(u"The ad could not be shown"_s);
  }
  // Cleared before the card is up, so a second Show fails while this one plays.
  _placements[placementId] = false;
  const bool watched = co_await DeviceSheet::Ask(u"SandboxAdCard"_s, placementId, AdLength);
  // The card may have ended with its scene, and no listener should run inside that.
  co_await NextFrame();
  Closed.Dispatch(watched);
  Load(placementId);
}

}  // namespace zelmora::platform
