#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "records/init_data.h"

namespace zelmora::session {

class Wallet;

/// What the server said about the signed-in player, for the whole run. There is one user record: later answers change
/// it in place, so a screen may keep hold of it.
class InitDataStore {
 public:
  /// Takes the answer of a sign-in, and completes its table timings with the defaults.
  void Init(Wallet* wallet, std::shared_ptr<records::GameInitDataVM> gameInitData);

  /// Both are null before the first sign-in.
  const std::shared_ptr<records::GameInitDataVM>& GameInitData() const { return _gameInitData; }
  std::shared_ptr<records::UserDto> User() const { return _gameInitData ? _gameInitData->User : nullptr; }
  std::optional<records::UserWOF>& wof() { return SignedInUser().wof; }

  /// Takes the user and the celebrations of a later answer, and nothing else. Throws when either side has no user.
  void RefreshUser(const records::GameInitDataVM& refreshedGameInitData);
  /// Sets the four balances from the user, silently.
  void InjectCurrencies();

  void UpdateTrophyLevel(records::UserLevelViewModel trophyLevelInfo);
  /// Books a change ahead of the server. Trophies never go below zero.
  void AddCurrentTrophy(int trophyValue);
  void UpdateWinAndLose(int totalWins, int totalLoses);

  void UpdateUserName(QString name) { SignedInUser().name = std::move(name); }
  void UpdateEmail(QString email) { SignedInUser().email = std::move(email); }
  void UpdateMobile(QString mobile) { SignedInUser().phone = std::move(mobile); }

  void UpdateUserPrizes(std::vector<records::UserPrizeViewModel> prizes);
  /// Of two prizes with one id the earlier stays.
  void AddUserPrizes(const std::vector<records::UserPrizeViewModel>& prizes);
  void UpdateEquippedItems(records::EquiptedItems items) { SignedInUser().EquiptedItems = items; }
  void UpdateOwnItems(std::vector<int> itemIds) { SignedInUser().OwnedItems = std::move(itemIds); }
  void UpdateRateUsData(records::RateUsResult result, int starCount);
  void UpdateDailyAdsStat(std::optional<records::DailyAdsDto> stat) { SignedInUser().DailyAdsStat = std::move(stat); }
  void UpdateUserFreeCoin(int offerId);

  /// The icon key of a catalogue item; "avatar_0" when there is none.
  static QString GetIconWithId(std::optional<int> itemId);
  bool IsThereAnyNewNews() const;
  int GetCurrentLeagueIndex() const;
  bool CanShowRateUs() const;

 private:
  /// Throws before the first sign-in.
  records::UserDto& SignedInUser() const;

  std::shared_ptr<records::GameInitDataVM> _gameInitData;
  Wallet* _wallet = nullptr;
};

}  // namespace zelmora::session
