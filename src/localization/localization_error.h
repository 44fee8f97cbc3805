#pragma once

#include <stdexcept>

#include <QString>

namespace zelmora::localization {

/// A cache file or a server's answer that cannot be used. The message says why.
class LocalizationError : public std::runtime_error {
 public:
  explicit LocalizationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace zelmora::localization
