#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

#include <QString>

#include "platform/text/enum_name.h"

namespace zelmora::platform {

/// A pattern with a stray brace, an unknown number format or a placeholder that has no value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value for a placeholder: a text, a number, a truth value or an enumerator. An empty optional prints nothing.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(QString text) : _value(std::move(text)) {}
  FormatArg(QStringView text) : _value(text.toString()) {}
  FormatArg(const char16_t* text) : _value(QString::fromUtf16(text)) {}
  FormatArg(const char* utf8) : _value(QString::fromUtf8(utf8)) {}
  FormatArg(double number) : _value(number) {}
  FormatArg(float number);

#ifndef Q_MOC_RUN
  template <std::integral Integer>
  FormatArg(Integer number) : _value(static_cast<std::int64_t>(number)) {
    if constexpr (std::same_as<Integer, bool>) _value = number ? QStringLiteral("True") : QStringLiteral("False");
  }
  template <NamedEnum Enum>
  FormatArg(Enum value) : _value(EnumName(value)) {}
  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}
#endif

  /// The value under a number format ("D2", "00", "0.##", "F1", "N0"), which a text ignores. Throws `FormatError`.
  [[nodiscard]] QString ToString(QStringView numberFormat = {}) const;

  bool operator==(const FormatArg&) const = default;

 private:
  std::variant<QString, std::int64_t, double> _value;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills `{0}`, `{1:D2}` and `{2:00}` from `args`; `{{` and `}}` are braces. Throws `FormatError`.
[[nodiscard]] QString FormatWith(QStringView pattern, std::span<const FormatArg> args);

/// As `FormatWith`, with none in place of the error: for patterns that come from outside.
[[nodiscard]] std::optional<QString> TryFormatWith(QStringView pattern, std::span<const FormatArg> args);

template <class... Args>
[[nodiscard]] QString Format(QStringView pattern, const Args&... args) {
  return FormatWith(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// Absent, empty or nothing but white space.
[[nodiscard]] inline bool IsBlank(QStringView text) {
  return text.trimmed().isEmpty();
}

}  // namespace zelmora::platform
