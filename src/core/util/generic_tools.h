#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <stdexcept>

#include <QString>

#include "platform/random/random.h"

namespace zelmora::core::GenericTools {

/// `length` random letters and digits.
QString GenerateUUID(int length);

/// A two-letter code from "aa" for 0 to "ZZ" for 2703 and above. Throws for a negative value.
QString ConvertToBase52(int value);

/// Shuffles in place, with the cryptographic random source.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
  const auto first = std::ranges::begin(list);
  for (auto count = std::ranges::ssize(list); count > 1; --count) {
    std::iter_swap(first + platform::SecureRandom::Below(count), first + (count - 1));
  }
}

/// Replays a shuffle: exchanges each position with the one that `indices` names for it.
template <std::ranges::random_access_range List>
void Shuffle(List& list, std::span<const int> indices) {
  const auto size = std::ranges::ssize(list);
  const auto isOutside = [size](int index) { return index < 0 || index >= size; };
  if (std::ssize(indices) > size || std::ranges::any_of(indices, isOutside)) {
    throw std::out_of_range("A shuffle index lies outside the list.");
  }
  const auto first = std::ranges::begin(list);
  for (auto position = first; const int index : indices) std::iter_swap(position++, first + index);
}

template <typename Map>
Map& AddIfNotExist(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.try_emplace(key, std::move(value));
  return map;
}

template <typename Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
}

}  // namespace zelmora::core::GenericTools
