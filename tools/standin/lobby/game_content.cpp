/*
 * Loads the data files into one JSON tree and answers lookups in it. The files are read once, and
 * each `GameContent` starts from its own copy of the result, so a change made through `Find`,
 * `Room` or `Data` stays within that object. `LevelOf` picks the level for an amount, and
 * `LevelRecord` adds the bounds and the progress within them.
 */
#include "standin/lobby/game_content.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFile>

#include "standin/server/router.h"

namespace zelmora::standin {

namespace {

JsonValue ReadDataFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return boost::json::parse(file.readAll().toStdString());
}

// The defaults are the base and the record goes over them, so a member that both have keeps the
// record's value.
void FillIn(JsonValue& record, JsonValue defaults) {
  Overlay(defaults, record);
  record = std::move(defaults);
}

// "Defaults" holds, for a section, the members that its records need not repeat.
JsonValue LoadContent() {
  JsonValue data = JsonObject();
  for (const auto& file : QDir(QStringLiteral(":/standin/data")).entryInfoList(QDir::Files)) {
    Overlay(data, ReadDataFile(file.filePath()));
  }
  for (const auto& defaults : data.at("Defaults").as_object()) {
    for (auto& record : data.at(defaults.key()).as_array()) FillIn(record, defaults.value());
  }
  data.as_object().erase("Defaults");
  return data;
}

const JsonValue& ContentAsShipped() {
  static const JsonValue content = LoadContent();
  return content;
}

}  // namespace

GameContent::GameContent() : Data(ContentAsShipped()) {}

JsonValue* GameContent::Find(std::string_view section, int id) {
  for (auto& record : Data.at(section).as_array()) {
    // Records spell the key either way; one with neither makes `at` throw.
    if (record.at(record.as_object().contains("id") ? "id" : "Id") == id) return &record;
  }
  return nullptr;
}

JsonValue& GameContent::Room(int id) {
  auto* room = Find("Rooms", id);
  if (!room) throw Refusal(404, "no such room");
  return *room;
}

const JsonArray& GameContent::Levels(Ladder ladder) const {
  return Data.at(ladder == Ladder::Xp ? "XpLevels" : "TrophyLeagues").as_array();
}

// Takes the first level whose upper bound reaches the amount, so the table must be in ascending
// order and not empty. With upper bounds 100 and 300, an amount of 100 gives the first level, and
// 101 and 301 both give the second.
const JsonValue& GameContent::LevelOf(Ladder ladder, int amount) const {
  const auto& levels = Levels(ladder);
  const auto level = std::ranges::find_if(
      levels, [amount](const auto& candidate) { return amount <= AsInt(candidate.at("to_amount")); });
  return level == levels.end() ? levels.back() : *level;
}

JsonObject GameContent::LevelRecord(Ladder ladder, int amount) const {
  const auto& level = LevelOf(ladder, amount);
  const int bottom = AsInt(level.at("from_amount"));
  const int top = AsInt(level.at("to_amount"));
  // Clamped so that an amount outside the level shows as 0 or 100 percent. From 100 to 300, an
  // amount of 150 gives 100 * 50 / 200 = 25, and 350 gives 100. A level with equal bounds divides
  // by 1 instead of 0.
  const std::int64_t progress = std::clamp(amount, bottom, top) - bottom;
  return {{"LevelId", level.at("id")},
          {"PreviosLevelId", nullptr},
          {"LevelTitle", level.at("title")},
          {"LevelMetaData", level.at("lvl_meta")},
          {"PrizeMetaData", level.at("prize_meta")},
          {"LevelBottomAmount", bottom},
          {"LevelTopAmount", top},
          {"UserCurrentAmount", amount},
          {"LevelProgressPrc", 100 * progress / std::max(1, top - bottom)},
          {"level_index", level.at("level_index")}};
}

JsonValue RoomRecord(JsonValue room) {
  for (const auto* member : {"entry_meta", "prize_meta", "other_settings", "view_options_json"}) {
    NestAsText(room, member);
  }
  return room;
}

int PrizeAmount(const JsonValue& prizeItems, int type) {
  for (const auto& item : prizeItems.as_array()) {
    if (item.at("Type") == type) return std::stoi(AsText(item.at("Data")));
  }
  return 0;
}

}  // namespace zelmora::standin
