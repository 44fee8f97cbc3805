#pragma once

#include <string_view>

#include "standin/wire/json.h"

namespace zelmora::standin {

enum class Ladder { Xp, Trophy };

/// The rooms, level tables, catalogue, offers and notices, as the files in data/ give them. A journey may change any
/// of it. Records that travel as JSON inside a text are plain JSON here.
class GameContent {
 public:
  GameContent();

  /// A top-level member of one of the data files.
  JsonValue& operator[](std::string_view section) { return Data.at(section); }
  const JsonValue& operator[](std::string_view section) const { return Data.at(section); }
  /// The record of a list whose "id" or "Id" is `id`; none when there is none.
  JsonValue* Find(std::string_view section, int id);

  /// A lobby room. Throws `Refusal` when there is none.
  JsonValue& Room(int id);
  /// A lobby room's `MatchConfig`, for example `MatchSettings(1)["HandPerMatch"] = 1`.
  JsonObject& MatchSettings(int roomId) { return Room(roomId).at("other_settings").as_object(); }

  const JsonArray& Levels(Ladder ladder) const;
  /// The level that holds `amount`, or the top level.
  const JsonValue& LevelOf(Ladder ladder, int amount) const;
  /// A `UserLevelViewModel`.
  JsonObject LevelRecord(Ladder ladder, int amount) const;

  JsonValue Data = JsonObject();
};

/// A room as it is sent: a `RoomsDTO` with its nested texts.
JsonValue RoomRecord(JsonValue room);

/// The amount of the first item of a `PrizeMetaTypes` code in a list of prize items; 0 when there is none.
int PrizeAmount(const JsonValue& prizeItems, int type);

inline constexpr int CoinPrizeType = 1;
inline constexpr int TrophyPrizeType = 6;
inline constexpr int ChipPrizeType = 8;

}  // namespace zelmora::standin
