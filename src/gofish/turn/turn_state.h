#pragma once

#include <chrono>

#include "gofish/commands/go_fish_commands.h"

namespace zelmora::gofish {

/// What the seats and the cards know of the turn. The sequencer writes it.
struct TurnState {
  /// The local player has the turn and has not asked yet.
  [[nodiscard]] bool IsChoosing(int seat) const { return IsLocalPlayerTurn && PLayerTurnIndex == seat; }
  /// Whether a card that reaches this seat now lies outside the local player's attention.
  [[nodiscard]] bool DimsArrivalsAt(int seat) const { return IsLocalPlayerTurn && PLayerTurnIndex != seat; }

  std::chrono::milliseconds PlayerTurnDurationTime{5000};
  bool IsLocalPlayerTurn = false;
  /// The seat whose turn is being set up; between turn changes it names a seat only while the local player chooses.
  int PLayerTurnIndex = NoSeat;
  /// The last card from the pile was of the rank that had been asked for.
  bool HasDrawnRequestedCard = false;
};

}  // namespace zelmora::gofish
