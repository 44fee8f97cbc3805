#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zelmora::standin {

/// Thrown by a strict reader at the first departure from the protocol.
class ProtocolViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What clients did against the protocol. A journey fails unless this is empty at its end.
class Violations {
 public:
  void Record(std::string description) {
    if (OnRecorded) OnRecorded(description);
    _entries.push_back(std::move(description));
  }

  const std::vector<std::string>& All() const { return _entries; }
  /// For a test that misbehaves on purpose.
  std::vector<std::string> Take() { return std::exchange(_entries, {}); }

  std::function<void(const std::string&)> OnRecorded;

 private:
  std::vector<std::string> _entries;
};

}  // namespace zelmora::standin
