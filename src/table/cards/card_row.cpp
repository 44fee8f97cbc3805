/*
 * Keeps the list of weakly held cards, passing over entries whose card is gone.
 */
#include "table/cards/card_row.h"

namespace zelmora::table {

int CardRow::Count() const {
  return static_cast<int>(std::ranges::count_if(_cards, [](const CardView* card) { return card != nullptr; }));
}

bool CardRow::Holds(const CardView* card) const {
  return card && std::ranges::count(_cards, card, &Ref<CardView>::Get) > 0;
}

void CardRow::Add(CardView* card) {
  if (card && !Holds(card)) _cards.emplace_back(card);
}

void CardRow::Remove(const CardView* card) {
  // Entries of destroyed cards are swept out along the way.
  std::erase_if(_cards, [card](const CardView* held) { return !held || held == card; });
}

void CardRow::DestroyAll() {
  // The row is emptied first, so code that runs during a card's destruction no longer finds it
  // there.
  for (CardView* card : std::exchange(_cards, {})) platform::Destroy(card);
}

}  // namespace zelmora::table
