#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/user.h"

namespace zelmora::records {

/// One player of a matchmaking tracker.
struct MatchParticipant {
  QString userId;
  int playerIndex = 0;  ///< The seat at the table.
  bool reject = false;
  bool pending = false;
  std::optional<UserVM> metaData;
};
ZELMORA_RECORD(MatchParticipant, userId, playerIndex, reject, pending, metaData);

/// One participant of a single-player room.
struct MatchParticipantInfo {
  QString UserId;
  int PlayerIndex = 0;
  bool Reject = false;
  bool Pending = false;
  JsonValue MetaData;  ///< Reads as a `UserVM`.
};
ZELMORA_RECORD(MatchParticipantInfo, UserId, PlayerIndex, Reject, Pending, MetaData);

/// What a search looks for.
struct MatchMakingOptions {
  QString category;
  int offset = 0;  ///< The width of a rating band, minus one.
  int minCount = 0;
  int maxCount = 0;
  TimeSpan timeout{};

  [[nodiscard]] MatchMakingOptions GetClone() const { return *this; }

  /// The start of the rating band that holds `mmr`, rounding toward zero.
  [[nodiscard]] int GetGroupNumber(int mmr) const {
    const auto width = std::int64_t{offset} + 1;
    return width == 0 ? 0 : static_cast<int>(mmr / width * width);
  }
};
ZELMORA_RECORD(MatchMakingOptions, category, offset, minCount, maxCount, timeout);

/// The state of one matchmaking request.
struct MatchMakingTracker {
  QString id;
  int version = 0;
  int mmr = 0;
  MatchMakingOptions options;
  DateTime expiry;
  bool ended = false;
  bool matched = false;
  std::vector<MatchParticipant> participants;

  [[nodiscard]] MatchMakingTracker GetMatchMakingTrackerClone() const { return *this; }
};
ZELMORA_RECORD(MatchMakingTracker, id, version, mmr, options, expiry, ended, matched, participants);

/// A tracker that also tells which of its players are bots.
struct PrivateMatchMakingTracker : MatchMakingTracker {
  std::set<QString> botUserIds;
};
ZELMORA_DERIVED_RECORD(PrivateMatchMakingTracker, MatchMakingTracker, botUserIds);

/// A bot that may fill a seat once a search has lasted long enough.
struct PlannedBot {
  DateTime due;
  int maxMatched = 0;
  QString userId;

  [[nodiscard]] bool CanApply(int currentCount, DateTime now) const { return currentCount <= maxMatched && now >= due; }
};
ZELMORA_RECORD(PlannedBot, due, maxMatched, userId);

}  // namespace zelmora::records
