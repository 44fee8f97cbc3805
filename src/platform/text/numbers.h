#pragma once

// Numbers as they stand on the wire and on disk: ASCII digits and a decimal point, whatever the locale.

#include <cstdint>
#include <optional>

#include <QString>

namespace zelmora::platform {

/// An optional sign and digits, with white space allowed around them; none for anything else or on overflow.
[[nodiscard]] std::optional<int> ParseInt(QStringView text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(QStringView text);
/// Only finite numbers.
[[nodiscard]] std::optional<double> ParseDouble(QStringView text);

/// The shortest text that reads back as the same number.
[[nodiscard]] QString NumberText(double value);
[[nodiscard]] QString NumberText(float value);

}  // namespace zelmora::platform
