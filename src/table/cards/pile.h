#pragma once

#include <vector>

#include "platform/scene/templates.h"
#include "table/cards/card_row.h"

namespace zelmora::table {

/// Cards that lie together in the middle of a table, in either game: made from a template as children of this item,
/// and ended together. A destroyed card leaves the pile by itself.
class Pile : public TimedBehaviour {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using TimedBehaviour::TimedBehaviour;

  [[nodiscard]] bool DoesHaveAnyCard() const { return _cards.Count() > 0; }

 protected:
  /// In the order made.
  [[nodiscard]] CardRow& Row() { return _cards; }
  [[nodiscard]] const CardRow& Row() const { return _cards; }

  /// A new card of the template `templateName`, the last of the pile.
  template <class View>
  View* AddCard(const QString& templateName) {
    auto* card = Instantiate<View>(templateName, this);
    _cards.Add(card);
    return card;
  }
  /// Any one of the cards for which `may` is true, each as likely as the others; none when there is none.
  template <class View, class May>
  [[nodiscard]] View* RandomCard(May may) const {
    std::vector<View*> candidates;
    for (View* card : _cards.All<View>()) {
      if (may(std::as_const(*card))) candidates.push_back(card);
    }
    return candidates.empty() ? nullptr : candidates[Pick(candidates.size())];
  }

 private:
  /// In [0, count).
  [[nodiscard]] static std::size_t Pick(std::size_t count);

  CardRow _cards;
};

}  // namespace zelmora::table
