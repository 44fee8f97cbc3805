#pragma once

#include "core/scenes/scene_manager.h"
#include "records/level.h"
#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::table {

/// The player's standing after a match, as the server has booked it.
struct MatchSettlement {
  int CoinsAfter = 0;
  int ChipsAfter = 0;
  int TotalWins = 0;
  int TotalLoses = 0;
  records::UserNewLvlsAndPrize LevelsAndPrizes;
};

/// What lies between two of the server's counts. It stops at the ends of the range.
int GainBetween(int before, int after);

/// The money and the records of one match, in the room that the menu has handed over.
class MatchBooking {
 public:
  MatchBooking(session::Wallet& wallet, session::InitDataStore& initData, session::AnalyticsManager& analytics,
               core::SceneManager& scenes);

  const records::RoomsDTO& Room() const { return _room; }

  /// The server takes the fee; the wallet only follows. Each does nothing when repeated.
  void CommitEntryFee();
  void RefundCommittedEntryFee();
  /// Replaces the balances, the fee and the presumed loss included. A level that is absent stays as it is.
  void Settle(const MatchSettlement& settlement);

  /// Reports the end of the match and plays its tune.
  void AnnounceResult(bool isWin);
  void ReportMatchCount();
  void ReportLeave();
  static void ExtendWinStreak();
  static void BreakWinStreak();

  /// Tells the menu what to celebrate. The coins and the experience are the room's figures, not the server's.
  void HandOverResult(bool isWin, int trophyGain, int chipGain);
  void HandOverLeave();

 private:
  session::Wallet& _wallet;
  session::InitDataStore& _initData;
  session::AnalyticsManager& _analytics;
  core::SceneManager& _scenes;
  records::RoomsDTO _room;
  bool _entryFeeCommitted = false;
};

}  // namespace zelmora::table
