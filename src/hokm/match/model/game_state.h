#pragma once

#include <vector>

#include "hokm/match/model/team.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::hokm {

enum class EGameState { Init = 0, TrumpCallerSelect = 1, InitialDeal = 2, TrumpSelect = 3, CardPlay = 4 };
ZELMORA_ENUM(EGameState, Init, TrumpCallerSelect, InitialDeal, TrumpSelect, CardPlay);

/// How a hand was won: worth one, two or three points.
enum class WinStatus { Normal = 0, Cot = 1, TrumpCot = 2 };
ZELMORA_ENUM(WinStatus, Normal, Cot, TrumpCot);

enum class MatchCategoryType { Online = 0, SinglePLayer = 1 };

/// The whole table as the server sees it.
struct SyncData {
  std::vector<Team> Teams;
  int TurnIndex = 0;
  PlayerAddress TrumpCaller;  ///< Need not be a seat before the first deal.
  ETrumpSuit CurrentTrump{};  ///< Need not be a trump before the cards are played.
  DateTime CurrentTimerDueDate;
  EGameState GameState{};
  std::vector<hokm::PlayedCard> PlayedCard;  ///< The current trick, in the order played.
};
ZELMORA_RECORD(SyncData, Teams, TurnIndex, TrumpCaller, CurrentTrump, CurrentTimerDueDate, GameState, PlayedCard);

}  // namespace zelmora::hokm
