/*
 * Books a match's effects on the player's wallet, stored data, analytics, sounds and win streak,
 * and leaves the result for the main menu. The room is copied once at construction and supplies
 * the entry fee, prizes and id used throughout. The fee can be taken and refunded before the end,
 * while Settle writes the final balances outright.
 */
#include "table/booking/match_booking.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/audio/audio.h"
#include "core/prefs/prefs.h"

namespace zelmora::table {
namespace {

// Clamps to the range of int, so a sum or difference worked out in 64 bits cannot wrap round to
// the wrong sign.
int Saturated(qint64 value) {
  return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

using session::CurrencyType;

// Positive for a gain, negative for a loss: from 500 to 200 gives -300. Widening the first operand
// makes the subtraction 64-bit.
int GainBetween(int before, int after) {
  return Saturated(qint64{after} - before);
}

MatchBooking::MatchBooking(session::Wallet& wallet, session::InitDataStore& initData,
                           session::AnalyticsManager& analytics, core::SceneManager& scenes)
    : _wallet(wallet), _initData(initData), _analytics(analytics), _scenes(scenes) {
  // Without hand-over data the room keeps its default value.
  if (const auto& handOver = scenes.SceneChangeDataContainer().MainMenuToGameSceneData) {
    _room = handOver->SelectedRoomDto;
  }
}

void MatchBooking::CommitEntryFee() {
  // The exchange sets the flag and returns its old value, so a repeated call charges nothing. For
  // an entry of 500, GainBetween(500, 0) adds -500.
  if (std::exchange(_entryFeeCommitted, true)) return;
  _wallet.AddCurrencyValue(CurrencyType::Coin, GainBetween(_room.entry, 0), u"StartMatch"_s);
}

void MatchBooking::RefundCommittedEntryFee() {
  // Refunds only a fee that was committed, and clears the flag, so a second refund does nothing
  // and a later commit charges again.
  if (!std::exchange(_entryFeeCommitted, false)) return;
  _wallet.AddCurrencyValue(CurrencyType::Coin, _room.entry, u"UserNotConnected"_s);
}

// Coins and chips are set to their final amounts, not added to, so the result does not depend on
// the fee booked earlier. Levels that are absent leave the stored ones untouched.
void MatchBooking::Settle(const MatchSettlement& settlement) {
  const records::UserNewLvlsAndPrize& news = settlement.LevelsAndPrizes;
  _wallet.SetCurrencyValue(CurrencyType::Coin, settlement.CoinsAfter, u"EndMatch"_s);
  _wallet.SetCurrencyValue(CurrencyType::Chip, settlement.ChipsAfter, u"EndMatch"_s);
  if (news.UserNewXpLevel) _wallet.SetCurrencyValue(CurrencyType::Xp, *news.UserNewXpLevel);
  if (news.UserNewTrophyLevel) _initData.UpdateTrophyLevel(*news.UserNewTrophyLevel);
  _initData.AddUserPrizes(news.UserNewPrizes);
  _initData.UpdateWinAndLose(settlement.TotalWins, settlement.TotalLoses);
}

void MatchBooking::AnnounceResult(bool isWin) {
  using enum core::AudioLibrarySounds;
  _analytics.EndGame(QString::number(_room.id), isWin, _wallet.XpLevel().LevelTitle, _initData.GetCurrentLeagueIndex());
  // Both round sounds are stopped so that neither plays over the end-of-game sound.
  core::Audio::Stop(RoundLose);
  core::Audio::Stop(RoundWin);
  core::Audio::Play(isWin ? EndGameWin : EndGameLose);
}

void MatchBooking::ReportMatchCount() {
  const auto user = _initData.User();
  // The first operand is widened so that the total is summed in 64 bits before it is clamped.
  _analytics.OnMatchCounter(_room.room_category == records::RoomCategory::Ranked,
                            Saturated(qint64{user->wins} + user->loses));
}

void MatchBooking::ReportLeave() {
  _analytics.LeaveGame(QString::number(_room.id), _wallet.XpLevel().LevelTitle, _initData.GetCurrentLeagueIndex());
}

void MatchBooking::ExtendWinStreak() {
  // At the largest int the streak stays there instead of overflowing.
  core::Prefs::WinStrikes.Set(Saturated(qint64{core::Prefs::WinStrikes.Get()} + 1));
}

void MatchBooking::BreakWinStreak() {
  core::Prefs::WinStrikes.Set(0);
}

void MatchBooking::HandOverResult(bool isWin, int trophyGain, int chipGain) {
  const int prizeCoins = isWin ? _room.prize : 0;
  // A loser still earns the room's end_exp, though no coins; a winner's amount is optional and
  // counts as 0 when absent.
  const int prizeXp = isWin ? _room.end_exp_winner.value_or(0) : _room.end_exp;
  // A trophy loss is handed over as 0, so -12 becomes 0, while chipGain passes unchanged and may
  // be negative.
  _scenes.SetMainMenuPrerequisite(isWin, prizeCoins, std::max(trophyGain, 0), prizeXp, _room.id, chipGain);
  if (isWin) _analytics.SendNormalEvent(u"Winning_Prize_End_Match"_s, prizeCoins);
}

// Leaving is handed over as a loss with no gains, not even the experience a finished loss brings.
void MatchBooking::HandOverLeave() {
  _scenes.SetMainMenuPrerequisite(false, 0, 0, 0, _room.id, 0);
}

}  // namespace zelmora::table
