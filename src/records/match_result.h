#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "records/level.h"

namespace zelmora::records {

enum class MatchResult { Looser = 0, Winner = 1 };
ZELMORA_ENUM(MatchResult, Looser, Winner);

enum class TrophyActionType {
  NULL_ = 0,
  Cot = 1,
  HakemCot = 2,
  Win2HigherLeague = 3,
  Win3HigherLeague = 4,
  Win4HigherLeague = 5,
  WinPlus5Hand = 6,
  UseAceInLastHandOfTheRound = 7,
  CutHighCard = 8,
  HighHokmLazem = 9,
};
ZELMORA_ENUM(TrophyActionType, NULL_, Cot, HakemCot, Win2HigherLeague, Win3HigherLeague, Win4HigherLeague, WinPlus5Hand,
             UseAceInLastHandOfTheRound, CutHighCard, HighHokmLazem);

/// A feat of the match that earned bonus trophies.
struct TrophyAction {
  TrophyActionType ActionType{};
  int TrophyPriority = 0;
  int TrophyValue = 0;
  QString DescriptionKey;  ///< Gives the localization keys with "/Title" and "/Description" appended.
};
ZELMORA_RECORD(TrophyAction, ActionType, TrophyPriority, TrophyValue, DescriptionKey);

/// How a match's trophies add up.
struct EndGameTrophyData {
  int DefaultTrophy = 0;  ///< The change before any bonus.
  std::vector<TrophyAction> TrophyActions;
  int FinalTrophyToAdd = 0;
  int MatchAbsoluteTrophy = 0;
  int FinalTrophyWithoutScenarios = 0;
};
ZELMORA_RECORD(EndGameTrophyData, DefaultTrophy, TrophyActions, FinalTrophyToAdd, MatchAbsoluteTrophy,
               FinalTrophyWithoutScenarios);

/// One player's result of a Hokm match.
struct EndMatchUserResult {
  QString UserId;
  records::MatchResult MatchResult{};
  int CoinsBefor = 0;
  int CoinsAfter = 0;
  int TrophyBefor = 0;
  int TrophyAfter = 0;
  int XpBefor = 0;
  int XpAfter = 0;
  int TotalWins = 0;
  int ChipsBefore = 0;
  int ChipsAfter = 0;
  int TotalLoses = 0;
  std::int64_t TotalTimeBefor = 0;
  std::int64_t TotalTimeAfter = 0;
  UserNewLvlsAndPrize UserNewLvlsAndPrizes;
  std::optional<records::EndGameTrophyData> EndGameTrophyData;
};
ZELMORA_RECORD(EndMatchUserResult, UserId, MatchResult, CoinsBefor, CoinsAfter, TrophyBefor, TrophyAfter, XpBefor,
               XpAfter, TotalWins, ChipsBefore, ChipsAfter, TotalLoses, TotalTimeBefor, TotalTimeAfter,
               UserNewLvlsAndPrizes, EndGameTrophyData);

/// Every player's result of a Hokm match.
struct EndMatchResult {
  std::vector<EndMatchUserResult> EndUsersResult;
  int TotalPlayedMinuts = 0;
};
ZELMORA_RECORD(EndMatchResult, EndUsersResult, TotalPlayedMinuts);

}  // namespace zelmora::records
