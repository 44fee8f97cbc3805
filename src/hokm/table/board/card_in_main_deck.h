#pragma once

#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "platform/art/picture.h"
#include "table/cards/card_view.h"

namespace zelmora::hokm {

/// One card of the pile in the middle of the table; its template is `PileCard`, which greys it while it is dimmed.
class CardInMainDeck : public table::CardView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Picture, face)
  /// It lies beside a seat, and no longer in the pile.
  ZELMORA_PROPERTY(bool, drawn, Drawn)

 public:
  using CardView::CardView;

  [[nodiscard]] Picture& Face() const { return *_face; }
  /// Flips out of the pile to a world position.
  Task<> ShowCard(QString face, QPointF position);
  void MoveToDeck(QString back);
  /// Dims the card when it is set aside.
  void ChangeColor(bool isDeactive) { SetDim(isDeactive); }

 private:
  Task<> FlipAndMove(QString face, QPointF position, double degrees);

  QPointF _origPosition;
};

}  // namespace zelmora::hokm
