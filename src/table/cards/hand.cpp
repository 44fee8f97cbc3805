#include "table/cards/hand.h"

#include <iterator>
#include <utility>

namespace zelmora::table {

void Hand::WatchReach() {
  connect(this, &Hand::distanceRangeChanged, this, [this] { FollowReach(); });
}

void Hand::DropDestroyed() {
  std::erase(_cards, nullptr);
}

std::vector<CardView*> Hand::Held() const {
  std::vector<CardView*> cards;
  std::ranges::copy_if(_cards, std::back_inserter(cards), [](const CardView* card) { return card != nullptr; });
  return cards;
}

bool Hand::IsThisMyCard(const CardView* card) const {
  return card && std::ranges::count(_cards, card, &Ref<CardView>::Get) > 0;
}

void Hand::Hold(CardView* card) {
  if (!IsThisMyCard(card)) _cards.emplace_back(card);
}

void Hand::DestroyCards() {
  for (CardView* card : std::exchange(_cards, {})) platform::Destroy(card);
}

}  // namespace zelmora::table
