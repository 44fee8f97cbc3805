#pragma once

#include <optional>

#include <QString>

namespace zelmora::realtime {

inline constexpr QStringView EventSocketNotConnectedError = u"EventSocketNotConnected";
inline constexpr QStringView TimeOutError = u"TimeOut";

/// The answer of a socket call.
template <class T>
struct Result {
  /// May be absent without an error, and present with one.
  std::optional<T> Data;
  /// The server's error text, or one of the two local ones above.
  QString Error;

  bool HasError() const { return !Error.isEmpty(); }
  bool IsEventSocketNotConnected() const { return Error == EventSocketNotConnectedError; }
};

}  // namespace zelmora::realtime
