/*
 * Converts numbers with `from_chars` and `to_chars`, which ignore the locale; the parsers share
 * `ParseNumber` and the writers `ShortestText`.
 */
#include "platform/text/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zelmora::platform {
namespace {

template <class Number>
std::optional<Number> ParseNumber(QStringView text) {
  text = text.trimmed();
  // `from_chars` accepts a minus but no plus, so a plus is cut off. "+-5" keeps it and is refused
  // instead of being read as -5.
  if (text.startsWith(u'+') && !text.startsWith(u"+-")) text = text.sliced(1);
  const auto ascii = text.toUtf8();
  Number value{};
  const auto [end, error] = std::from_chars(ascii.cbegin(), ascii.cend(), value);
  // Stopping early is a failure too, so "12px" gives none and not 12.
  if (error != std::errc() || end != ascii.cend()) return std::nullopt;
  return value;
}

template <std::floating_point Number>
QString ShortestText(Number value) {
  // Left to itself, to_chars prefers 1e+05 to 100000.
  const double size = std::abs(static_cast<double>(value));
  // Zero needs its own test, being below the lower bound. Infinity and NaN fail both.
  const bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  return QLatin1StringView(buffer.data(), result.ptr);
}

}  // namespace

std::optional<int> ParseInt(QStringView text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(QStringView text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(QStringView text) {
  const auto value = ParseNumber<double>(text);
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

QString NumberText(double value) {
  return ShortestText(value);
}

QString NumberText(float value) {
  return ShortestText(value);
}

}  // namespace zelmora::platform
