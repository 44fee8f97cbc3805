/*
 * Defines the network logging category, which shows warnings and worse by default.
 */
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

Q_LOGGING_CATEGORY(NetworkLog, "kesharo.net", QtWarningMsg)

}  // namespace zelmora::realtime
