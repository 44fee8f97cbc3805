#pragma once

#include "platform/async/owner.h"
#include "platform/input/pointer_area.h"

namespace zelmora::gofish {

class IHandCardView;

/// The input area of a card in a hand: a tap picks the card's rank.
class HandCardViewRaycastReciever : public platform::PointerArea, public platform::Owner {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PointerArea::PointerArea;

  /// The card that hears the taps from now on.
  void Init(IHandCardView& view);

 private:
  IHandCardView* _cardView = nullptr;
  bool _listens = false;
};

}  // namespace zelmora::gofish
