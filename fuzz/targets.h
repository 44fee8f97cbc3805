#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <QByteArray>

#include "platform/vocabulary.h"

namespace zelmora::fuzz {

/// One reader of outside input. It may refuse an input with its own error, and must survive every one.
struct Target {
  std::string_view Name;
  void (*Read)(const QByteArray& input);
  /// Good inputs to start from.
  std::vector<QByteArray> (*Seeds)();
};

std::span<const Target> Targets();

}  // namespace zelmora::fuzz
