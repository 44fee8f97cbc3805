#pragma once

#include <array>

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/art/picture.h"
#include "platform/tween/tween.h"
#include "records/suit.h"

namespace zelmora::shop {

/// The twenty pictures that show off a pack.
struct CardShufflerModel {
  static constexpr std::array Suits{records::Suit::Hearts, records::Suit::Clubs, records::Suit::Diamonds,
                                    records::Suit::Spades};
  /// Aces, kings, queens, jacks and tens, each in the order of `Suits`.
  std::array<std::array<QString, Suits.size()>, 5> Ranks;
};

/// A stack of cards whose top one keeps lifting off and going underneath. Its template is `ShufflePreview`.
class CardsShuffler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// At least six of one size, from the bottom to the top. Where they lie, and in what tint, makes the stack's slots.
  ZELMORA_REFERENCES(zelmora::platform::Picture, cards)
  ZELMORA_PROPERTY(bool, playing, AnimationPlaying, false)

 public:
  /// An override above zero replaces the base duration of one second.
  void Init(CardShufflerModel model, TweenTime durationOverride = {});
  void Shuffle();
  /// Stops, and shows the starting pictures.
  void Reset();

 private:
  struct Slot {
    QPointF Position;
    double Rotation;
    QColor Tint;
  };

  void OnDisable() override { Reset(); }
  void ResetCardViews();
  void ResetCardSprites();
  void UpdateCardViews();
  Sequence DoRevisedCardSequence();
  void TurnToNextSlot(const Sequence& cycle, qsizetype card, TweenTime duration) const;

  CardShufflerModel _model;
  QList<Slot> _slots;
  TweenTime _duration = 1s;
  std::size_t _lastCardIndex = 0;
  bool _isFirstShuffle = true;
  Tween _loop;
};

}  // namespace zelmora::shop
