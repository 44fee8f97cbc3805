#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include <QString>

#include "platform/random/random.h"

/// Small operations on sequences, texts and numbers.
namespace zelmora::core::Extensions {

template <std::ranges::range Sequence>
bool IsNullOrEmpty(const Sequence& sequence) {
  return std::ranges::empty(sequence);
}

template <typename Sequence>
bool IsNullOrEmpty(const std::optional<Sequence>& sequence) {
  return !sequence || IsNullOrEmpty(*sequence);
}

inline bool IsNullOrWhiteSpace(const std::optional<QString>& text) {
  return !text || QStringView(*text).trimmed().isEmpty();
}

template <std::ranges::sized_range Sequence>
bool HasIndex(const Sequence& sequence, std::ptrdiff_t index) {
  return index >= 0 && index < std::ranges::ssize(sequence);
}

template <typename Sequence>
bool HasIndex(const std::optional<Sequence>& sequence, std::ptrdiff_t index) {
  return sequence && HasIndex(*sequence, index);
}

/// The first element whose `member` equals `value`; null when there is none.
template <std::ranges::range Sequence, typename Value, typename Member>
auto* FindBy(Sequence& sequence, const Value& value, Member member) {
  const auto found = std::ranges::find_if(sequence, [&](auto& item) { return std::invoke(member, item) == value; });
  return found == std::ranges::end(sequence) ? nullptr : &*found;
}

/// Throws for an empty sequence.
template <std::ranges::sized_range Sequence>
std::ranges::range_value_t<Sequence> GetRandomItem(const Sequence& sequence) {
  if (std::ranges::empty(sequence)) throw std::out_of_range("An empty sequence has no item to draw.");
  const int index = platform::Random::Shared().Range(0, static_cast<int>(std::ranges::size(sequence)));
  return *std::next(std::ranges::begin(sequence), index);
}

/// Up to `count` elements from distinct positions, in random order.
template <std::ranges::range Sequence>
auto GetRandomItems(const Sequence& sequence, int count) {
  std::vector<std::ranges::range_value_t<Sequence>> items(std::ranges::begin(sequence), std::ranges::end(sequence));
  std::ranges::shuffle(items, platform::Random::Shared());
  items.erase(items.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(items)), items.end());
  return items;
}

/// As `GetRandomItems`, but asking for nothing is an error.
template <std::ranges::range Sequence>
auto GetUniqueRandomItems(const Sequence& sequence, int count) {
  if (count < 1) throw std::invalid_argument("Count must be greater than 0");
  return GetRandomItems(sequence, count);
}

/// The sign alone: "+", nothing for zero, and "-" only when it is wanted.
inline QString GetSign(int value, bool wantMinus) {
  if (value > 0) return QString(u'+');
  return value < 0 && wantMinus ? QString(u'-') : QString();
}

/// Whole milliseconds, the fraction cut off.
constexpr std::chrono::milliseconds ToMiliSecond(float seconds) {
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(seconds * std::milli::den));
}

constexpr float ToSecond(std::chrono::milliseconds duration) {
  return std::chrono::duration<float>(duration).count();
}

}  // namespace zelmora::core::Extensions
