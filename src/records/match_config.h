#pragma once

#include <optional>

#include <QString>

#include "platform/json/describe.h"
#include "records/suit.h"

namespace zelmora::records {

/// A trump that a room prescribes.
struct ForceSuit {
  ETrumpSuit Suit{};
  QString IconId;
};
ZELMORA_RECORD(ForceSuit, Suit, IconId);

/// The rule settings of one Hokm table.
struct MatchConfig {
  int TrumpCallTimeoutMs = 0;
  int PlayCardTimeoutMs = 0;
  int TricksPerRound = 0;  ///< Tricks that win a hand.
  int HandPerMatch = 0;    ///< Score that wins the match.
  QString ForceCardPackId;
  std::optional<records::ForceSuit> ForceSuit;
  std::optional<bool> IsLeaderboardActive;
  std::optional<bool> IsSerasNarasActive;
  std::optional<bool> rankMatchmaking;
};
ZELMORA_RECORD(MatchConfig, TrumpCallTimeoutMs, PlayCardTimeoutMs, TricksPerRound, HandPerMatch, ForceCardPackId,
               ForceSuit, IsLeaderboardActive, IsSerasNarasActive, rankMatchmaking);

}  // namespace zelmora::records
