#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "table/cards/card_view.h"

namespace zelmora::table {

/// Card views in an order, each held weakly, so that a destroyed one drops out by itself. What a hand or a pile holds.
class CardRow {
 public:
  /// In order. Hold a card as a `Ref` across a wait.
  template <class View = CardView>
  [[nodiscard]] std::vector<View*> All() const {
    std::vector<View*> cards;
    for (CardView* card : _cards) {
      if (card) cards.push_back(static_cast<View*>(card));
    }
    return cards;
  }
  [[nodiscard]] int Count() const;
  [[nodiscard]] bool Holds(const CardView* card) const;

  /// At the end, unless the row holds it already.
  void Add(CardView* card);
  void Remove(const CardView* card);
  /// Takes out, in order, every card for which `leaves` is true.
  template <class View, class Leaves>
  std::vector<View*> RemoveIf(Leaves leaves) {
    std::vector<View*> removed;
    for (View* card : All<View>()) {
      if (leaves(std::as_const(*card))) removed.push_back(card);
    }
    for (const View* card : removed) Remove(card);
    return removed;
  }
  /// A stable sort: cards that `before` does not tell apart keep their order.
  template <class View, class Before>
  void Sort(Before before) {
    std::erase(_cards, nullptr);
    std::ranges::stable_sort(_cards, [&](const Ref<CardView>& left, const Ref<CardView>& right) {
      return before(static_cast<const View&>(*left), static_cast<const View&>(*right));
    });
  }
  /// Destroys every card and empties the row.
  void DestroyAll();

 private:
  std::vector<Ref<CardView>> _cards;
};

}  // namespace zelmora::table
