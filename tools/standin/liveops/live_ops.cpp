#include "standin/liveops/live_ops.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr auto BoardNames = std::to_array<std::string_view>({"weekly", "seasonal", "default", "localLedearBoard"});

JsonObject BoardRow(const Account& account, std::size_t rank) {
  return {{"UserId", account.Id},     {"Name", account.Name},
          {"XpAmoumt", account.Xp},   {"AvatarId", account.Equipped.Avatar},
          {"Value", account.Trophy},  {"Rank", rank},
          {"Trophy", account.Trophy}, {"Wins", account.Wins}};
}

}  // namespace

LiveOps::LiveOps(World& world) : _world(world) {
  const RouteTable routes(world.Routes, this);
  routes.Get("Leaderboard/getLeaderboard/v2/{text}?leagueMaxTrophy={int?}", &LiveOps::LeagueBoard);
  routes.Get("Leaderboard/getTopPlayers", &LiveOps::TopPlayers);
  routes.Get("gameEvent/GetRoomEvent/{int}",
             [](const Request&) { return JsonObject{{"GameEvent", nullptr}, {"EventMeta", nullptr}}; });
  routes.Call("GetUserLLBRanking", R"("")", &LiveOps::BucketBoard);
  routes.Call("ClaimLLBReward", R"("")",
              [](const Request&) { return JsonObject{{"message", ""}, {"IsConsume", false}}; });
}

JsonObject LiveOps::BucketRecord(const Account&) const {
  return {{"bucketStateDto", 0}};
}

JsonValue LiveOps::LeagueBoard(const Request& request) {
  if (std::ranges::find(BoardNames, request.Values[0]) == BoardNames.end()) throw ProtocolViolation("no such board");
  return request.Values[1].empty() ? Board(request.User()) : Board(request.User(), request.IntValue(1));
}

JsonValue LiveOps::BucketBoard(const Request& request) {
  return JsonObject{{"HokmLeaderboard", Board(request.User())},
                    {"LeaderboardErnedPrizes", nullptr},
                    {"BucketData", BucketRecord(request.User())}};
}

JsonValue LiveOps::TopPlayers(const Request& request) {
  const auto rows = Board(request.User()).at("TopUsers");
  return JsonObject{{"TopPlayersLeaderBoards", JsonObject{{"cot", rows}, {"trumpCot", rows}}}};
}

JsonObject LiveOps::Board(const Account& user, int mostTrophies) {
  auto players =
      _world.Accounts.Where([&](const Account& other) { return &other == &user || other.Trophy <= mostTrophies; });
  std::ranges::stable_sort(players, std::greater(), &Account::Trophy);
  JsonArray rows;
  JsonValue ownRow;
  for (const auto* player : players) {
    rows.emplace_back(BoardRow(*player, rows.size() + 1));
    if (player == &user) ownRow = rows.back();
  }
  const auto reset = DateText(std::chrono::ceil<std::chrono::weeks>(_world.Now()));
  return {{"NextReset", reset}, {"EndDate", reset}, {"TopUsers", std::move(rows)}, {"CurrentUser", std::move(ownRow)}};
}

}  // namespace zelmora::standin
