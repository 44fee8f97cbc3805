#pragma once

#include <QLoggingCategory>

namespace zelmora::localization {

/// "kesharo.localization": the language packs' exchange, cache and translation; its warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(localizationLog)

}  // namespace zelmora::localization
