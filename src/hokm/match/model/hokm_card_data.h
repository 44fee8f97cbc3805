#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "records/suit.h"

namespace zelmora::hokm {

using records::ETrumpSuit;
using records::Suit;

/// One card. The default is no valid card.
struct HokmCardData {
  static constexpr std::string_view JsonTypeName = "Zelmora.Common.Hokm.Entities.HokmCardData, Assembly-CSharp";
  static constexpr int Two = 1;
  static constexpr int Jack = 10;
  static constexpr int Queen = 11;
  static constexpr int King = 12;
  static constexpr int Ace = 13;

  int Rank = 0;  ///< From `Two` to `Ace`: one less than the number on the card.
  records::Suit Suit{};

  bool IsValid() const;
  bool IsTrump(ETrumpSuit trump) const { return static_cast<int>(Suit) == static_cast<int>(trump); }
  /// The card's strength under a trump, among the cards that may take the trick.
  int GetValue(ETrumpSuit currentTrump) const;
  /// Such as "13/Spades".
  QString ToString() const;

  /// The order is for containers only; it says nothing of strength.
  friend auto operator<=>(const HokmCardData&, const HokmCardData&) = default;
};
ZELMORA_RECORD(HokmCardData, Rank, Suit);

using CardList = std::vector<HokmCardData>;

}  // namespace zelmora::hokm
