#pragma once

#include <QString>

#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::localization {

/// In Persian, the text with Persian digits in place of the ASCII ones; otherwise the text itself.
QString ModifyNumbersWithLanguage(QString text);

/// A countdown: "0:0:07", "0:05:09", "07:05:09". From one day on it is "49:05:09", or "2 Days" with `singleDay`. A time
/// that has passed shows as zero.
QString ToFormattedString(TimeSpan span, bool singleDay);

}  // namespace zelmora::localization
