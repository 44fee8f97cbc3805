#pragma once

#include <optional>

#include "hokm/match/model/hokm_card_data.h"
#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "platform/art/picture.h"
#include "session/catalogues/card_catalogues.h"
#include "table/intro/timed_behaviour.h"

namespace zelmora::hokm {

/// The trump on the score board: a border, and the suit that flies into it over the dialogs. It starts hidden.
class TrumpIcon : public table::TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::platform::Picture, border)
  ZELMORA_REFERENCE(zelmora::platform::Picture, suitImage)

 public:
  using TimedBehaviour::TimedBehaviour;

  Task<> ShowBorder(ETrumpSuit suit, bool withAnimation);
  /// With a world position the suit flies from there; without one this does not suspend.
  Task<> SetTrump(ETrumpSuit suit, std::optional<QPointF> start);
  void Hide();

 private:
  void Init(session::ICardsSuitContainer& suits) { _cardsSuitContainer = &suits; }
  void SetVisual(ETrumpSuit suit);
  /// Ends a flight, and puts the suit in its place.
  void Land();

  Injection _injection{this, &TrumpIcon::Init};
  const session::ICardsSuitContainer* _cardsSuitContainer = nullptr;
};

}  // namespace zelmora::hokm
