/*
 * Answers leaderboard requests from the trophies of the accounts and holds the event buckets.
 * Boards are not stored: each request gathers the accounts, and `BoardOf` ranks them.
 */
#include "standin/liveops/live_ops.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr auto BoardNames = std::to_array<std::string_view>({"weekly", "seasonal", "default", "localLedearBoard"});

}  // namespace

LiveOps::LiveOps(World& world, EventHub& events) : _world(world), _buckets(world, events) {
  const RouteTable routes(world.Routes, this);
  routes.Get("Leaderboard/getLeaderboard/v2/{text}?leagueMaxTrophy={int?}", &LiveOps::LeagueBoard);
  routes.Get("Leaderboard/getTopPlayers", &LiveOps::TopPlayers);
  // There is no room event, whatever the id.
  routes.Get("gameEvent/GetRoomEvent/{int}",
             [](const Request&) { return JsonObject{{"GameEvent", nullptr}, {"EventMeta", nullptr}}; });
}

JsonValue LiveOps::LeagueBoard(const Request& request) {
  // The name is only checked; the four boards show the same standings.
  if (std::ranges::find(BoardNames, request.Values[0]) == BoardNames.end()) throw ProtocolViolation("no such board");
  return request.Values[1].empty() ? Board(request.User()) : Board(request.User(), request.IntValue(1));
}

JsonValue LiveOps::TopPlayers(const Request& request) {
  const auto rows = Board(request.User()).at("TopUsers");
  return JsonObject{{"TopPlayersLeaderBoards", JsonObject{{"cot", rows}, {"trumpCot", rows}}}};
}

JsonObject LiveOps::Board(const Account& user, int mostTrophies) {
  // The user is kept even above the limit, because `BoardOf` needs to find them in the list.
  const auto isRanked = [&](const Account& other) { return &other == &user || other.Trophy <= mostTrophies; };
  std::vector<Standing> standings;
  for (const auto* player : _world.Accounts.Where(isRanked)) standings.push_back({player, player->Trophy});
  // Rounds up to whole weeks since the clock's epoch, so requests within one week show the same
  // end.
  return BoardOf(std::move(standings), user, std::chrono::ceil<std::chrono::weeks>(_world.Now()));
}

}  // namespace zelmora::standin
