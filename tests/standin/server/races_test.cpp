#include <algorithm>

#include "standin/server/server_fixture.h"

namespace zelmora::standin {

using namespace std::chrono_literals;
using StandinRaces = ServerFixture;

// A client asks for the details of every event that is listed, at each refresh, whether its player has joined or not;
// only the expiry of a search that found nobody is told by a refusal, until the player joins again.
TEST_F(StandinRaces, TellsTheDetailsOfAnEventBeforeDuringAndAfterTheSearch) {
  Standin->Content()["Races"].as_array().at(1).as_object()["FindsOpponents"] = false;
  const auto user = SignIn();
  const auto socket = Connect(user);
  constexpr int LiveOpsService = 3;
  constexpr int JoinLiveOps = 6;
  constexpr int GetActiveLiveOps = 8;
  constexpr int GetLiveOpsData = 9;
  const auto details = [&](int raceId) { return Call(*socket, user, LiveOpsService, GetLiveOpsData, raceId); };
  const auto expectDetails = [&](int raceId, int state, std::size_t members) {
    const auto answer = details(raceId);
    ASSERT_TRUE(answer.at("Error").is_null()) << answer;
    EXPECT_EQ(answer.at("Data").at("Id"), raceId);
    EXPECT_EQ(answer.at("Data").at("State"), state);
    EXPECT_EQ(answer.at("Data").at("Users").as_array().size(), members);
  };

  expectDetails(1, 0, 0);
  expectDetails(2, 0, 0);
  for (const int race : {1, 2})
    EXPECT_EQ(Call(*socket, user, LiveOpsService, JoinLiveOps, race).at("Data").at("Joined"), true);
  expectDetails(1, 1, 0);
  Advance(11s);
  expectDetails(1, 2, 5);
  // A background refresh may ask before the opened event does: neither read uses the refusal up.
  for (int asked = 0; asked < 3; ++asked) EXPECT_EQ(details(2).at("Error"), "the search found nobody");
  const auto listed =
      Call(*socket, user, LiveOpsService, GetActiveLiveOps, JsonValue(std::string_view(user.Id))).at("Data").as_array();
  const auto second = std::ranges::find_if(listed, [](const JsonValue& event) { return event.at("ID") == 2; });
  ASSERT_NE(second, listed.end());
  EXPECT_EQ(second->at("JoinState"), -1);
  EXPECT_EQ(second->at("BucketState"), 0);
  EXPECT_EQ(details(2).at("Error"), "the search found nobody");
  EXPECT_EQ(Call(*socket, user, LiveOpsService, JoinLiveOps, 2).at("Data").at("Joined"), true);
  expectDetails(2, 1, 0);
  EXPECT_FALSE(details(99).at("Error").is_null());
}

}  // namespace zelmora::standin
