#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/leaderboard.h"
#include "records/match_config.h"

namespace zelmora::records {

enum class MatchCategoryType { Online = 0, SinglePLayer = 1 };
ZELMORA_ENUM(MatchCategoryType, Online, SinglePLayer);

enum class RoomCategory { Casual = 0, Ranked = 1 };
ZELMORA_ENUM(RoomCategory, Casual, Ranked);

enum class GameMode { Hokm = 0, GoFish = 1 };
ZELMORA_ENUM(GameMode, Hokm, GoFish);

enum class EntryMetaTypes { Xp = 0, Trophy = 1, Level = 2 };
ZELMORA_ENUM(EntryMetaTypes, Xp, Trophy, Level);

enum class EventType { OpenChat = 0, KingOfTheHill = 1, LocalLeaderboard = 2 };
ZELMORA_ENUM(EventType, OpenChat, KingOfTheHill, LocalLeaderboard);

enum class KOTHEventState { KingWinTime = 0, Cooldown = 1, Deactive = 2 };
ZELMORA_ENUM(KOTHEventState, KingWinTime, Cooldown, Deactive);

/// A threshold that a player must reach to enter a room.
struct EntryMetaVM {
  EntryMetaTypes Type{};
  int Value = 0;
};
ZELMORA_RECORD(EntryMetaVM, Type, Value);

/// The ids of a room's pictures.
struct RoomViewOptions {
  QString TableIconId;
  QString BackGroundId;
  QString SubCategoryId;
};
ZELMORA_RECORD(RoomViewOptions, TableIconId, BackGroundId, SubCategoryId);

/// A scheduled game event.
struct GameEventsDTO {
  int id = 0;
  std::optional<int> room_id;
  EventType event_type{};
  std::optional<DateTime> show_at;
  std::optional<DateTime> start_at;
  std::optional<DateTime> end_at;
  std::optional<TimeSpan> duration;
  QString cron_expression;
};
ZELMORA_RECORD(GameEventsDTO, id, room_id, event_type, show_at, start_at, end_at, duration, cron_expression);

/// The game event of one room.
struct EventForRoomVM {
  std::optional<GameEventsDTO> GameEvent;
  QString EventMeta;
};
ZELMORA_RECORD(EventForRoomVM, GameEvent, EventMeta);

/// The king-of-the-hill state of a room.
struct KOTHEventMetaVM {
  std::optional<HokmLeaderboard> LeaderboardSate;
  KOTHEventState EventState{};
  int RoomId = 0;
};
ZELMORA_RECORD(KOTHEventMetaVM, LeaderboardSate, EventState, RoomId);

/// A room of the lobby. Each `_object` member is its JSON text, parsed on arrival when there is one.
struct RoomsDTO {
  int id = 0;
  MatchCategoryType matchCategoryType{};
  bool active = false;
  QString name;   ///< A localization key.
  int entry = 0;  ///< The entry fee in coins.
  QString entry_meta;
  std::vector<EntryMetaVM> entry_meta_object;
  int prize = 0;
  QString prize_meta;     ///< JSON text of a list of `PrizeMetaViewModel`.
  int per_match_sec = 0;  ///< The matchmaking time.
  QString user_requirments;
  bool text_chat_open = false;
  std::optional<int> room_time_sec;
  int min_user = 0;
  int max_user = 0;
  std::optional<int> bots;
  int end_exp = 0;
  QString other_settings;
  std::optional<int> end_exp_winner;
  std::optional<int> segmetn_id;
  int trophy_weight = 0;  ///< Multiplies the trophies won or lost.
  RoomCategory room_category{};
  QString category_settings;
  QString view_options_json;
  std::optional<int> min_client_version;
  int display_order = 0;
  QString room_info;  ///< A localization key.
  GameMode game_mode{};
  std::optional<EventForRoomVM> EventForRoom;
  std::optional<RoomViewOptions> view_options_object;
  std::optional<MatchConfig> other_settings_object;
};
ZELMORA_RECORD(RoomsDTO, id, matchCategoryType, active, name, entry, entry_meta, entry_meta_object, prize, prize_meta,
               per_match_sec, user_requirments, text_chat_open, room_time_sec, min_user, max_user, bots, end_exp,
               other_settings, end_exp_winner, segmetn_id, trophy_weight, room_category, category_settings,
               view_options_json, min_client_version, display_order, room_info, game_mode, EventForRoom,
               view_options_object, other_settings_object);

}  // namespace zelmora::records
