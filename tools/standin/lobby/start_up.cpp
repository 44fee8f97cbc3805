/*
 * Answers a starting client: the current time, the forced updates, and one large bundle of the
 * user's state and the content. The first two are open to anyone, while the bundle belongs to the
 * requesting user. `InitData` checks the request, takes the user away from tables that can't be
 * rejoined, and then gathers its parts from the content, the account, the shop and the live ops.
 * The catalogue and the level tables are null when the client already holds their version.
 */
#include "standin/lobby/start_up.h"

#include <initializer_list>

namespace zelmora::standin {

namespace {

constexpr auto InitParamsShape = R"({
  "Platform": "text", "App": "text?", "Uuid": "text?", "UserId": "text?", "ClientVersionNum": "int",
  "ClientVersionString": "text?", "Catalogversion": "int", "TrophyLevelVersion": "int", "XpLevelVersion": "int",
  "Language": "text", "Region": "text?",
  "UserDeviceInfo": {"OSVersion": "text?", "DeviceModel": "text?", "GPS_AdId": null}})";

// Works on its own copy of the records, so the content and the inbox it is called with keep their
// plain JSON and can be nested afresh for the next request.
JsonValue WithNestedTexts(JsonValue records, std::initializer_list<std::string_view> members) {
  for (auto& record : records.as_array()) {
    for (const auto member : members) NestAsText(record, member);
  }
  return records;
}

}  // namespace

StartUp::StartUp(World& world, Shop& shop, LiveOps& liveOps, RoomHost& rooms)
    : _world(world), _shop(shop), _liveOps(liveOps), _rooms(rooms) {
  const RouteTable open(world.Routes, this, Access::Anyone);
  open.Get("General/GetNow", [this](const Request&) { return JsonValue(DateText(_world.Now())); });
  // The body has to match its shape but selects nothing: every platform and client version gets
  // the whole `ForceUpdates` list.
  open.Post("General/Emergency", R"({"ClientVersionNum": "int", "Platform": "text"})", [this](const Request&) {
    return JsonObject{{"ForceUpdates", WithNestedTexts(_world.Content["ForceUpdates"], {"buttons"})}};
  });
  RouteTable(world.Routes, this).Post("General/InitData", InitParamsShape, &StartUp::InitData);
}

JsonValue StartUp::InitData(const Request& request) {
  const auto language = request.Text("Language");
  if (language != "persian" && language != "english") throw ProtocolViolation("unknown Language");
  if (!request.Text("Platform").starts_with("android-")) throw ProtocolViolation("unknown Platform");
  // Comes after both checks, so a request with an unknown language or platform changes nothing
  // here. The spelling belongs to the shared accounts and not to this user, so the latest client
  // to start decides it.
  if (_world.Accounts.SpellsTheCastAsSpoken) _world.Accounts.SpellTheCast(language == "english" ? 0 : 1);

  auto& user = request.User();
  // A client asks for it as it starts and in its menu, never at a table: it is back only at a table that it can rejoin.
  _rooms.LeaveTablesWithoutRejoin(user.Id);
  const auto& content = _world.Content;
  JsonArray rooms;
  for (const auto& room : content["Rooms"].as_array()) rooms.push_back(RoomRecord(room));
  // A copy, because nesting rewrites `data` in place and the content has to keep it as plain JSON.
  auto config = content["Config"];
  NestAsText(config, "data");

  // The account is read only now, after the tables were left, so whatever leaving one changed in
  // it is already in these figures.
  JsonObject answer{{"Notices", WithNestedTexts(content["Notices"], {"buttons"})},
                    {"Catalog", CatalogueUnlessHeld(request.Body.at("Catalogversion"))},
                    {"User", UserRecord(user)},
                    {"Config", std::move(config)},
                    {"Rooms", std::move(rooms)},
                    {"TrophyLeagues", LevelsUnlessHeld(Ladder::Trophy, request.Body.at("TrophyLevelVersion"))},
                    {"XpLevels", LevelsUnlessHeld(Ladder::Xp, request.Body.at("XpLevelVersion"))},
                    {"FreeCoins", content["FreeCoins"]},
                    {"UserInboxs", WithNestedTexts(user.Inbox, {"buttons"})},
                    {"UserDailyReward", _shop.Rewards().DailyRewardRecord(user)},
                    {"BucketData", _liveOps.BucketRecord(user)},
                    {"CelebrateDtos", user.Celebrations},
                    {"HokmAnimationSettings", content["HokmAnimationSettings"]}};
  // The account is updated only once the answer is built. Clearing `IsNew` any earlier would make
  // `isNewUser` false even in a new user's first answer.
  user.Language = language;
  user.IsNew = false;
  return answer;
}

// The level records are worked out from `Xp` and `Trophy` on each call and not stored, so they
// always agree with the plain `exp` and `trophy` beside them.
JsonObject StartUp::UserRecord(const Account& user) {
  return {{"user_id", user.Id},
          {"name", user.Name},
          {"email", user.Email},
          {"phone", user.Phone},
          {"tutorial_step", user.TutorialStep},
          {"wins", user.Wins},
          {"loses", user.Loses},
          {"leaves", user.Leaves},
          {"coins", user.Coins},
          {"chips", user.Chips},
          {"exp", user.Xp},
          {"isNewUser", user.IsNew},
          {"SegmentationTypes", ArrayOf(user.Segments)},
          {"trophy", user.Trophy},
          {"name_changes", user.NameChanges},
          {"wof", _shop.Rewards().WheelRecord(user)},
          {"UserXPLevelInfo", _world.Content.LevelRecord(Ladder::Xp, user.Xp)},
          {"UserTrophyLevelInfo", _world.Content.LevelRecord(Ladder::Trophy, user.Trophy)},
          {"UserPrizes", user.Prizes},
          {"EquiptedItems", EquipmentRecord(user)},
          {"OwnedItems", ArrayOf(user.OwnedItems)},
          {"UserFreeCoins", ArrayOf(user.UsedOffers)},
          {"rate_us", user.RateUs},
          {"DailyAdsStat", _shop.Rewards().AdsRecord(user)}};
}

JsonValue StartUp::CatalogueUnlessHeld(const JsonValue& heldVersion) const {
  const auto& content = _world.Content;
  // Tests for equality and not for order, so a client that holds a higher version than the content
  // also gets the full catalogue.
  if (content["Catalog"].at("version") == heldVersion) return nullptr;
  return JsonObject{{"catalog", content["Catalog"]},
                    {"packages", content["StoreItems"]},
                    {"notCoinPackages", WithNestedTexts(content["Items"], {"view"})}};
}

JsonValue StartUp::LevelsUnlessHeld(Ladder ladder, const JsonValue& heldVersion) const {
  const auto& levels = _world.Content.Levels(ladder);
  // The highest version among the records stands for the whole table: records at 3, 5 and 4 make
  // it 5. A changed record therefore reaches clients at 5 only if its version goes above 5, and
  // they then get every level again. An empty table counts as version 0.
  int version = 0;
  for (const auto& level : levels) version = std::max(version, AsInt(level.at("version")));
  if (heldVersion == version) return nullptr;
  return WithNestedTexts(levels, {"lvl_meta", "prize_meta"});
}

}  // namespace zelmora::standin
