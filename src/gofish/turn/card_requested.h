#pragma once

#include <optional>

#include "platform/async/event.h"

namespace zelmora::gofish {

class HandCardView;

/// How a tapped card of the local hand makes itself known to the seat and to the other cards.
struct CardRequested {
  [[nodiscard]] bool HasPickedTheCardRank() const { return Rank.has_value(); }

  /// Of the card picked last in this turn.
  std::optional<int> Rank;
  Event<const HandCardView*> CardPickedForRequestEvent;
};

}  // namespace zelmora::gofish
