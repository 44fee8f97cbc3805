/*
 * Fills the package name into the configured review address and has the device open the result.
 */
#include "session/links/in_app_review.h"

#include "core/config/settings.h"
#include "platform/device/device.h"

namespace zelmora::session::InAppReview {

void RateAndReview() {
  const auto& settings = core::Settings::Current();
  Device::Current().Urls().Open(QString(settings.reviewUrl).replace(u"{0}"_s, settings.packageName));
}

}  // namespace zelmora::session::InAppReview
