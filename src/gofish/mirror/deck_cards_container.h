#pragma once

namespace zelmora::gofish {

/// How many cards the draw pile holds. The mirror keeps the count, and the pile on the table is built from it.
struct DeckCardsContainer {
  /// What four hands of five leave of a pack.
  static constexpr int StartingCount = 32;

  int CurrentDeckCount = StartingCount;
};

}  // namespace zelmora::gofish
