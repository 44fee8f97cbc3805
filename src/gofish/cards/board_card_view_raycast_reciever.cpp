/*
 * Hands taps and drags to the card given to `Init`. The handlers read `_cardView` when they run,
 * so a later `Init` redirects them.
 */
#include "gofish/cards/board_card_view_raycast_reciever.h"

#include "gofish/cards/board_card_view.h"

namespace zelmora::gofish {

void BoardCardViewRaycastReciever::Init(IBoardCardView& view) {
  _cardView = &view;
  // Subscribing again would make one tap call `Reveal` twice.
  if (std::exchange(_listens, true)) return;
  Tapped.Subscribe(this, [this](const PointerEvent&) { _cardView->Reveal(); });
  DragBegan.Subscribe(this, [this](const PointerEvent&) { _cardView->OnStartDrag(); });
  Dragged.Subscribe(this, [this](const PointerEvent& pointer) { _cardView->MoveAlong(pointer); });
  DragEnded.Subscribe(this, [this](const PointerEvent&) { _cardView->OnEndDrag(); });
}

}  // namespace zelmora::gofish
