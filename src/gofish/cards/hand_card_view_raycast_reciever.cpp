/*
 * Forwards taps to the bound card, which itself decides whether it may be picked.
 */
#include "gofish/cards/hand_card_view_raycast_reciever.h"

#include "gofish/cards/hand_card_view.h"

namespace zelmora::gofish {

void HandCardViewRaycastReciever::Init(IHandCardView& view) {
  _cardView = &view;
  // Subscribes once; the handler reads `_cardView` at each tap, so a later `Init` redirects it
  // without doubling the taps.
  if (!std::exchange(_listens, true))
    Tapped.Subscribe(this, [this](const PointerEvent&) { _cardView->OnMyTurnToChoseACard(); });
}

}  // namespace zelmora::gofish
