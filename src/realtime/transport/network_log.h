#pragma once

#include <QLoggingCategory>

namespace zelmora::realtime {

/// "kesharo.net". What a phone meets every day, such as a failed connection, is information and hidden by default; a
/// server that breaks the protocol is a warning.
Q_DECLARE_LOGGING_CATEGORY(NetworkLog)

}  // namespace zelmora::realtime
