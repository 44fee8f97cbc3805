#pragma once

#include <optional>

#include "platform/text/format.h"
#include "platform/vocabulary.h"

namespace zelmora::backend {

/// One call of the backend, not yet sent.
struct ApiRequest {
  /// An entry of the path table.
  QStringView Path;
  FormatArgs Values;
  /// JSON for a POST, none for a GET.
  std::optional<QByteArray> Body;

  /// The path with each value percent-encoded into its placeholder, so that nothing a player types can leave its own
  /// segment. Throws `std::invalid_argument` for the two values that would all the same.
  [[nodiscard]] QString Url() const;
};

}  // namespace zelmora::backend
