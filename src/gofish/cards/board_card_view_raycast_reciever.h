#pragma once

#include "platform/async/owner.h"
#include "platform/input/pointer_area.h"

namespace zelmora::gofish {

class IBoardCardView;

/// The input area of a card of the pile: a tap draws the card, a drag pushes it across the table.
class BoardCardViewRaycastReciever : public platform::PointerArea, public platform::Owner {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PointerArea::PointerArea;

  /// The card that hears the pointer from now on.
  void Init(IBoardCardView& view);

 private:
  IBoardCardView* _cardView = nullptr;
  bool _listens = false;
};

}  // namespace zelmora::gofish
