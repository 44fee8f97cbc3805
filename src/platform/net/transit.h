#pragma once

namespace zelmora::platform {

/// Marks an HTTP request or a WebSocket handshake as under way for as long as it lives. Whoever steps the clock by hand
/// reads the count, so that no time-out passes while an answer is only waiting for the machine.
class InTransit {
 public:
  InTransit() { ++_count; }
  ~InTransit() { --_count; }
  InTransit(const InTransit&) = delete;
  InTransit& operator=(const InTransit&) = delete;

  /// How many are under way in the whole process.
  static int Count() { return _count; }

 private:
  static inline int _count = 0;
};

}  // namespace zelmora::platform
