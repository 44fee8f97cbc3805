#pragma once

#include <QLoggingCategory>

namespace zelmora::backend {

/// Nothing written here may hold a token, a code, an address or a request path.
inline const QLoggingCategory& BackendLog() {
  static const QLoggingCategory Category("kesharo.backend", QtInfoMsg);
  return Category;
}

}  // namespace zelmora::backend
