#pragma once

#include <vector>

#include "platform/text/enum_name.h"
#include "platform/vocabulary.h"
#include "records/suit.h"

namespace zelmora::gofish {

inline constexpr int LowestRank = 2;
inline constexpr int AceRank = 14;
inline constexpr int CardsInPack = 52;

constexpr bool IsRank(int rank) {
  return rank >= LowestRank && rank <= AceRank;
}

/// A playing card. Unlike Hokm's, its rank is the number on its face, with 11 to 14 for jack to ace.
struct GoFishCardData {
  [[nodiscard]] bool IsValid() const { return IsRank(Rank) && IsDefined(Suit); }
  bool operator==(const GoFishCardData&) const = default;

  int Rank = 0;
  records::Suit Suit{};
};
ZELMORA_RECORD(GoFishCardData, Rank, Suit);

using CardList = std::vector<GoFishCardData>;

}  // namespace zelmora::gofish
