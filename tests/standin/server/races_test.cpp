#include "standin/server/server_fixture.h"

namespace zelmora::standin {

using namespace std::chrono_literals;
using StandinRaces = ServerFixture;

// A client asks for the details of every event that is listed, at each refresh, whether its player has joined or not.
TEST_F(StandinRaces, TellsTheDetailsOfAnEventBeforeDuringAndAfterTheSearch) {
  const auto user = SignIn();
  const auto socket = Connect(user);
  constexpr int LiveOpsService = 3;
  constexpr int GetLiveOpsData = 9;
  const auto details = [&](int raceId) { return Call(*socket, user, LiveOpsService, GetLiveOpsData, raceId); };
  const auto expectDetails = [&](int state, std::size_t members) {
    const auto answer = details(1);
    ASSERT_TRUE(answer.at("Error").is_null()) << answer;
    EXPECT_EQ(answer.at("Data").at("Id"), 1);
    EXPECT_EQ(answer.at("Data").at("State"), state);
    EXPECT_EQ(answer.at("Data").at("Users").as_array().size(), members);
  };

  expectDetails(0, 0);
  EXPECT_EQ(Call(*socket, user, LiveOpsService, 6, 1).at("Data").at("Joined"), true);
  expectDetails(1, 0);
  Advance(7s);
  expectDetails(2, 5);
  EXPECT_FALSE(details(99).at("Error").is_null());
}

}  // namespace zelmora::standin
