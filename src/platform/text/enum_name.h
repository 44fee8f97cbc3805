#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include <QString>

#ifndef Q_MOC_RUN
#include <boost/describe/enumerators.hpp>

namespace zelmora::platform {

/// An enumeration made known with `ZELMORA_ENUM`.
template <class Enum>
concept NamedEnum = boost::describe::has_describe_enumerators<Enum>::value;

namespace enum_detail {

template <class Enum>
struct Entry {
  Enum Value;
  QLatin1StringView Name;
};

// An enumerator whose name is reserved in C++ is declared with a trailing underscore, which is no part of its name.
constexpr QLatin1StringView PlainName(std::string_view name) {
  return QLatin1StringView(name.data(), std::ssize(name) - (name.ends_with('_') ? 1 : 0));
}

template <class Enum, template <class...> class List, class... Enumerators>
constexpr auto Entries(List<Enumerators...>) {
  return std::array{Entry<Enum>{Enumerators::value, PlainName(Enumerators::name)}...};
}

template <class Enum>
inline constexpr auto EntriesOf = Entries<Enum>(boost::describe::describe_enumerators<Enum>());

}  // namespace enum_detail

/// The enumerator's name, or the code in decimal when no enumerator has it.
template <NamedEnum Enum>
[[nodiscard]] QString EnumName(Enum value) {
  for (const auto& entry : enum_detail::EntriesOf<Enum>) {
    if (entry.Value == value) return entry.Name;
  }
  return QString::number(static_cast<qint64>(value));
}

/// The enumerator of that name, ignoring case.
template <NamedEnum Enum>
[[nodiscard]] std::optional<Enum> EnumFromName(QStringView name) {
  for (const auto& entry : enum_detail::EntriesOf<Enum>) {
    if (name.compare(entry.Name, Qt::CaseInsensitive) == 0) return entry.Value;
  }
  return std::nullopt;
}

/// Whether an enumerator has this code; a value that came from outside may hold any.
template <NamedEnum Enum>
[[nodiscard]] constexpr bool IsDefined(Enum value) {
  return std::ranges::any_of(enum_detail::EntriesOf<Enum>, [value](const auto& entry) { return entry.Value == value; });
}

}  // namespace zelmora::platform
#endif
