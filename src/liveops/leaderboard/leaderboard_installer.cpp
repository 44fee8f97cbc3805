/*
 * Makes the access handler at once from the server services and the signed-in user's id, so the
 * init data must already hold a user when this runs.
 */
#include "liveops/leaderboard/leaderboard_installer.h"

#include "liveops/leaderboard/bucket/local_leaderboard_state_checker.h"
#include "session/store/init_data_store.h"

namespace zelmora::liveops {

void InstallLeaderboards(Scope& scope) {
  scope.Make<realtime::LLBAccessHandler>(scope.Get<realtime::ServerServices>(),
                                         scope.Get<session::InitDataStore>().User()->user_id);
  scope.MakeLazily<LocalLeaderboardStateChecker>();
}

}  // namespace zelmora::liveops
