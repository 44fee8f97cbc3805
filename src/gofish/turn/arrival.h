#pragma once

#include <utility>

#include "gofish/commands/go_fish_card_data.h"
#include "platform/async/cancellation.h"

namespace zelmora::gofish {

/// Cards that the mirror has already put into a hand and that are still on their way there on the screen.
///
/// The server does not wait for the animation. When its next command needs these cards, the hand cuts the journey
/// short and makes them anew; whoever was carrying them sees a cancellation and destroys what it carried.
class Arrival {
 public:
  Arrival(CardList cards, const CancellationToken& sync) : _cards(std::move(cards)), _journey(sync) {}

  [[nodiscard]] CancellationToken Token() const { return _journey.Token(); }
  [[nodiscard]] bool IsPending() const { return !_cards.empty() && !_journey.IsCancellationRequested(); }

  /// The journey is over, and the caller puts these cards into the hand.
  CardList Land() { return std::exchange(_cards, {}); }
  /// As `Land`, but before the journey's end.
  CardList CutShort() {
    _journey.Cancel();
    return Land();
  }

 private:
  CardList _cards;
  CancellationSource _journey;
};

}  // namespace zelmora::gofish
