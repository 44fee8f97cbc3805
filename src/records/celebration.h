/*
 * Carries a celebration from the backend to the screen and describes the answer to claiming it. A
 * CelebrateDto owns its CelebrateMeta entries by value, and its single prizeGroupId stands for all
 * of them in a claim. ClaimResult has one static function per result code, so code and message are
 * set together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::records {

enum class CelebrationType { Unlockable = 0, Consumable = 1 };
ZELMORA_ENUM(CelebrationType, Unlockable, Consumable);

// These codes differ from PrizeMetaTypes: Coin is 0 here but 1 there, and 8 is CardPack here but
// Cheap there. Convert by name, not by casting the number.
enum class CelebrationPrizeType {
  Coin = 0,
  SilverCoin = 1,
  Deck = 2,
  Equipment = 3,
  Avatar = 4,
  Achievement = 5,
  Trophy = 6,
  Table = 7,
  CardPack = 8,
};
ZELMORA_ENUM(CelebrationPrizeType, Coin, SilverCoin, Deck, Equipment, Avatar, Achievement, Trophy, Table, CardPack);

enum class CelebrationReasonType { LevelUp = 0, RankUp = 1, CompletionTutorial = 2, LiveOpsEvent = 3 };
ZELMORA_ENUM(CelebrationReasonType, LevelUp, RankUp, CompletionTutorial, LiveOpsEvent);

enum class ClaimResultType { Success = 0, NotFound = 1, AlreadyClaimed = 2, Error = 3 };
ZELMORA_ENUM(ClaimResultType, Success, NotFound, AlreadyClaimed, Error);

/// One prize of a celebration.
struct CelebrateMeta {
  std::int64_t prizeId = 0;
  CelebrationPrizeType prizeType{};
  QString icon;  ///< An avatar key or a card pack id.
  // Empty means that no amount was given, which stays distinct from 0.
  std::optional<int> amount;
  std::optional<int> itemId;
};
ZELMORA_RECORD(CelebrateMeta, prizeId, prizeType, icon, amount, itemId);

/// A level-up, a rank-up or an unlock that waits to be shown.
struct CelebrateDto {
  CelebrationReasonType celebrationReason{};
  CelebrationType celebrateType{};
  QString message;
  QString tittle;                 ///< A localization key.
  std::int64_t prizeGroupId = 0;  ///< Claims all the prizes together.
  std::vector<CelebrateMeta> celebrateMetas;
};
ZELMORA_RECORD(CelebrateDto, celebrationReason, celebrateType, message, tittle, prizeGroupId, celebrateMetas);

/// The answer to claiming a celebration's prizes.
struct ClaimResult {
  ClaimResultType ResultType{};
  QString Message;
  // Of the four functions below, only AlreadyClaimed fills this; the others leave it empty,
  // Success included.
  std::optional<std::int64_t> PrizeId;

  // The braces fill the fields by position, so the order of ResultType, Message and PrizeId must
  // match here and in the functions below.
  static ClaimResult Success(const QString& message) { return {ClaimResultType::Success, message, {}}; }
  static ClaimResult NotFound(const QString& message) { return {ClaimResultType::NotFound, message, {}}; }
  static ClaimResult Error(const QString& message) { return {ClaimResultType::Error, message, {}}; }
  static ClaimResult AlreadyClaimed(std::int64_t prizeId, const QString& message) {
    return {ClaimResultType::AlreadyClaimed, message, prizeId};
  }
};
ZELMORA_RECORD(ClaimResult, ResultType, Message, PrizeId);

}  // namespace zelmora::records
