#pragma once

#include "hokm/match/commands/hokm_commands.h"
#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "platform/art/picture.h"
#include "platform/input/pointer_area.h"
#include "table/cards/card_view.h"
#include "table/effects/particle_collection.h"

namespace zelmora::hokm {

using table::Pose;
using table::Space;

class DeckController;

/// Where a dragged card counts as played, on whichever of its children it is dropped.
class DropArea : public PointerArea {
  Q_OBJECT
  QML_NAMED_ELEMENT(PlayArea)

 public:
  using PointerArea::PointerArea;
};

/// One card of the table; its template is `HokmCard`, which greys it while it is dimmed. A first tap lifts it and a
/// second plays it, as does a drop on the play area. It belongs to the board wherever it is shown.
class CardController : public table::CardView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Picture, face)
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, pointer)
  ZELMORA_REFERENCE(zelmora::table::ParticleCollection, cutParticle)
  /// It has been tapped once.
  ZELMORA_PROPERTY(bool, lifted, Lifted)
  ZELMORA_PROPERTY(bool, dragged, Dragged)
  /// Singled out in its hand, as the card that the guide asks for: it is drawn over the fan, as a lifted card is.
  ZELMORA_PROPERTY(bool, spotlit, Spotlit)

 public:
  static constexpr double LiftHeight = 100;
  static constexpr double BoardScale = 0.6;

  using CardView::CardView;

  void Init(HokmCardData card, const QString& face);
  [[nodiscard]] HokmCardData Card() const { return _card; }
  [[nodiscard]] const Picture& Face() const { return *_face; }
  [[nodiscard]] bool IsPlayable() const { return IsInteractable(); }
  /// With the colour change, a card that may not be played is dimmed.
  void SetPlayable(bool isPlayable, bool withColorChange);

  /// Shows the card in the middle of that hand.
  void JoinHand(DeckController* hand);
  /// Gives the card its place in the hand, from which it is lifted and to which it returns.
  void MoveToSlot(Pose slot, TweenTime duration);
  /// Moves the card above its slot, where a first tap lifts it, without lifting it: it still takes two taps.
  void Raise();
  /// Flies to a slot of the board, which shows the card by now. Without `from` it starts where it is.
  void CardPlayed(QQuickItem* slot, QQuickItem* from, PlayCardType type);
  /// Flies to the winner of the trick, and destroys the card.
  Task<> PlayerCollectsCard(QQuickItem* collectPosition);
  void PlayCut();
  void StopCut();

 private:
  void Awake() override;
  void OnInteractableChanged() override;
  /// A lifted or singled-out card is shown whole, over its neighbours; it keeps its place in the hand's order.
  void DrawOverTheFan();
  /// Kills every tween of the card first, its scale's too.
  Tween MoveToThisPoint(Pose pose, TweenTime duration);
  void OnTapped();
  void ResetCard();
  void OnCardChosen(CardController* card);
  void OnDragBegan(const PointerEvent& event);
  void OnDragged(const PointerEvent& event);
  void OnDragEnded(const PointerEvent& event);
  void CardSelectToPlay(bool onPlayArea);

  HokmCardData _card;
  DeckController* _deckController = nullptr;
};

}  // namespace zelmora::hokm
