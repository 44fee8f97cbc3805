#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "gofish/cards/hand_card_view.h"

namespace zelmora::gofish {

using CardViews = std::vector<Ref<HandCardView>>;

/// Those of the cards that have not been destroyed.
inline std::vector<HandCardView*> Living(const CardViews& cards) {
  std::vector<HandCardView*> living;
  std::ranges::copy_if(cards, std::back_inserter(living), [](const HandCardView* card) { return card != nullptr; });
  return living;
}

/// Cards that have left a hand. Unless they are released to another, they end with the flow that holds them, so a
/// cancelled presentation leaves nothing on the table.
class LooseCards {
 public:
  explicit LooseCards(CardViews cards) : _cards(std::move(cards)) {}
  LooseCards(const LooseCards&) = delete;
  LooseCards& operator=(const LooseCards&) = delete;
  ~LooseCards() {
    for (HandCardView* card : _cards) Destroy(card);
  }

  [[nodiscard]] std::vector<HandCardView*> All() const { return Living(_cards); }
  [[nodiscard]] CardViews Release() { return std::exchange(_cards, {}); }

 private:
  CardViews _cards;
};

}  // namespace zelmora::gofish
