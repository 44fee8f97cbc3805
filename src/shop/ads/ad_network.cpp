/*
 * Turns the device ad service's signals into the callbacks of IAdResponse. The first request
 * subscribes and prepares the placement; later signals reach whatever callbacks are set at that
 * moment.
 */
#include "shop/ads/ad_network.h"

#include "core/log/logger.h"
#include "platform/text/format.h"

namespace zelmora::shop {
namespace {

/// Takes a copy, because a callback may replace itself.
template <class Callback, class... Args>
void CallIfSet(Callback callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

void VideoAdNetwork::RequestRewardVideo() {
  // Sets the flag and tests its old value, so a repeated request cannot subscribe twice.
  if (std::exchange(_listening, true)) return;
  _service.Failed.Subscribe(this, [this](const QString& reason) {
    core::Logger::Log(u"Reward error: "_s + reason);
    CallIfSet(OnRewardVideoFailed, reason);
  });
  _service.Loaded.Subscribe(this, [this](const QString& /*placementId*/) {
    core::Logger::Log(u"Reward loaded."_s);
    CallIfSet(OnRewardVideoReady);
  });
  _service.Closed.Subscribe(this, &VideoAdNetwork::OnClosed);
  // Prepared after subscribing, so that an early result finds its handlers.
  _service.Prepare(_rewardPlacement);
}

void VideoAdNetwork::OnClosed(bool earned) {
  core::Logger::Log(Format(u"Reward Closed. Rewarded: {0}", earned));
  // The outcome goes out before the closing, whose handler in AdController clears the outcome
  // callbacks.
  earned ? CallIfSet(OnRewardVideoWatched) : CallIfSet(OnRewardVideoFailed, u"Ad not completed"_s);
  CallIfSet(OnRewardVideoClosed);
}

}  // namespace zelmora::shop
