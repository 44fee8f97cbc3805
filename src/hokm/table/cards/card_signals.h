#pragma once

#include "core/signals/signal.h"

namespace zelmora::hokm {

class CardController;

/// A card was tapped for the first time.
struct OnCardSelectedSignal : core::ASignal<CardController*> {};
/// A card began to be dragged.
struct OnCardPickedSignal : core::ASignal<CardController*> {};
/// A card was let go, on the play area or elsewhere.
struct OnCardReleasedSignal : core::ASignal<bool, CardController*> {};
/// A trump has landed on the board.
struct OnCutCardPlayedSignal : core::ASignal<> {};

}  // namespace zelmora::hokm
