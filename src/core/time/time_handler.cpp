/*
 * Adds the last measured server offset to the device's clock; without a current handler the offset
 * counts as zero.
 */
#include "core/time/time_handler.h"

namespace zelmora::core {

DateTime TimeHandler::UtcNow() {
  const TimeHandler* handler = CurrentOrNull();
  return DateTime(Clock::Current().UtcNow()) + (handler ? handler->_localVsServerOffset : TimeSpan());
}

Task<> TimeHandler::UpdateServerTime() {
  const DateTime serverTime = co_await _askServer();
  _localVsServerOffset = serverTime - Clock::Current().UtcNow();
}

}  // namespace zelmora::core
