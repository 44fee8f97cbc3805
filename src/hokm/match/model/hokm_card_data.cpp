/*
 * Checks a card, rates it under the current trump and writes it as text.
 */
#include "hokm/match/model/hokm_card_data.h"

#include "platform/text/enum_name.h"
#include "platform/vocabulary.h"

namespace zelmora::hokm {

bool HokmCardData::IsValid() const {
  return Rank >= Two && Rank <= Ace && IsDefined(Suit);
}

int HokmCardData::GetValue(ETrumpSuit currentTrump) const {
  constexpr int TrumpFactor = 100;
  switch (currentTrump) {
    case ETrumpSuit::Seras:
      return Rank == Ace ? 0 : Rank;
    case ETrumpSuit::Naras:
      return Ace - Rank;
    case ETrumpSuit::TakNaras:
      // The two scores 12 and the king 1, while the ace stays on top with 13.
      return Rank == Ace ? Ace : Ace - Rank;
    default:
      // The lowest trump scores 100, above the 13 of a plain ace.
      return IsTrump(currentTrump) ? Rank * TrumpFactor : Rank;
  }
}

QString HokmCardData::ToString() const {
  return u"%1/%2"_s.arg(Rank).arg(EnumName(Suit));
}

}  // namespace zelmora::hokm
