#pragma once

#include <QLoggingCategory>

#include "platform/text/format.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// Silent unless QT_LOGGING_RULES holds "kesharo.purchases=true".
inline const QLoggingCategory& PurchaseLog() {
  static const QLoggingCategory Category("kesharo.purchases", QtWarningMsg);
  return Category;
}

/// Writes one line of a purchase's trace. A line never holds a login token, a purchase token or a receipt.
template <class... Args>
void LogPurchase(QStringView pattern, const Args&... args) {
  qCDebug(PurchaseLog, "%s", qUtf8Printable(Format(pattern, args...)));
}

}  // namespace zelmora::shop
