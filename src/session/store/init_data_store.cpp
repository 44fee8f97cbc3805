/*
 * Holds the server's answer about the signed-in player and applies later changes to that one
 * record. Init has to come first, because the update methods reach the record through
 * SignedInUser(), which throws without a user. Trophies live both in the record and in the wallet,
 * so the methods that change them write both. RefreshUser leaves the wallet alone; the balances
 * follow when InjectCurrencies runs.
 */
#include "session/store/init_data_store.h"

#include <limits>
#include <set>
#include <stdexcept>

#include "core/prefs/prefs.h"
#include "core/util/extensions.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/catalog_handler.h"
#include "session/wallet/wallet.h"

namespace zelmora::session {

void InitDataStore::Init(Wallet* wallet, std::shared_ptr<records::GameInitDataVM> gameInitData) {
  _wallet = wallet;
  _gameInitData = std::move(gameInitData);
  // The answer is dereferenced here, so it must not be null. The resolved settings are written
  // into the shared object, where its other holders see them too.
  _gameInitData->HokmAnimationSettings = records::HokmAnimationSettings::Resolve(_gameInitData->HokmAnimationSettings);
}

void InitDataStore::RefreshUser(const records::GameInitDataVM& refreshedGameInitData) {
  // Both checks come before the first write, so a refused refresh leaves the stored data as it
  // was.
  if (!refreshedGameInitData.User)
    throw std::invalid_argument("The refreshed initialization data must contain a user.");
  if (!User()) throw std::logic_error("Initialization data must be loaded before refreshing the user.");
  *User() = *refreshedGameInitData.User;
  _gameInitData->CelebrateDtos = refreshedGameInitData.CelebrateDtos;
}

void InitDataStore::InjectCurrencies() {
  const records::UserDto& user = SignedInUser();
  _wallet->SetCurrencyValue(CurrencyType::Coin, user.coins);
  _wallet->SetCurrencyValue(CurrencyType::Chip, user.chips);
  _wallet->SetCurrencyValue(CurrencyType::Trophy, user.trophy.value_or(0));
  // Xp holds a level record instead of a count, so a missing one becomes an empty record, which
  // still passes the wallet's check of the kind.
  _wallet->SetCurrencyValue(CurrencyType::Xp, user.UserXPLevelInfo.value_or(records::UserLevelViewModel()));
}

void InitDataStore::UpdateTrophyLevel(records::UserLevelViewModel trophyLevelInfo) {
  // The reference is to the stored record, not to the parameter, which has been moved from.
  const auto& level = SignedInUser().UserTrophyLevelInfo = std::move(trophyLevelInfo);
  _wallet->SetCurrencyValue(CurrencyType::Trophy, level.UserCurrentAmount.value_or(0));
}

void InitDataStore::AddCurrentTrophy(int trophyValue) {
  // Adds in 64 bits and then clamps, so the sum cannot overflow: 20 trophies with a change of -30
  // give 0.
  const auto changed = [trophyValue](qint64 trophies) {
    return static_cast<int>(std::clamp<qint64>(trophies + trophyValue, 0, std::numeric_limits<int>::max()));
  };
  records::UserLevelViewModel& record = SignedInUser().UserTrophyLevelInfo;
  const int trophies = changed(record.UserCurrentAmount.value_or(0));
  record.UserCurrentAmount = trophies;
  // The wallet applies the change to its own balance, which InjectCurrencies loads from another
  // field than the record's amount.
  _wallet->SetCurrencyValue(CurrencyType::Trophy, changed(_wallet->Balance(CurrencyType::Trophy)));
  // The bounds move only when a league is found for the new amount; otherwise the previous ones
  // stay.
  if (const auto league = TrophyLevelConfigHandler::GetTrophyLevelBaseOnTrophy(trophies)) {
    record.LevelBottomAmount = league->from_amount;
    record.LevelTopAmount = league->to_amount;
  }
}

void InitDataStore::UpdateWinAndLose(int totalWins, int totalLoses) {
  SignedInUser().wins = totalWins;
  SignedInUser().loses = totalLoses;
}

void InitDataStore::UpdateUserPrizes(std::vector<records::UserPrizeViewModel> prizes) {
  SignedInUser().UserPrizes = std::move(prizes);
}

void InitDataStore::AddUserPrizes(const std::vector<records::UserPrizeViewModel>& prizes) {
  std::vector<records::UserPrizeViewModel> distinct;
  std::set<std::int64_t> ids;
  // insert() reports true only for an id not met before. The set is shared by both passes, and the
  // stored prizes go first: stored 1, 2 and added 2, 3 give 1, 2, 3 with the stored 2.
  const auto isNew = [&ids](const auto& prize) { return ids.insert(prize.Id).second; };
  std::ranges::copy_if(SignedInUser().UserPrizes, std::back_inserter(distinct), isNew);
  std::ranges::copy_if(prizes, std::back_inserter(distinct), isNew);
  UpdateUserPrizes(std::move(distinct));
}

void InitDataStore::UpdateRateUsData(records::RateUsResult result, int starCount) {
  SignedInUser().rate_us = records::UserRateUs{.RateUsResult = result, .StarCount = starCount};
}

void InitDataStore::UpdateUserFreeCoin(int offerId) {
  std::vector<int>& used = SignedInUser().UserFreeCoins;
  if (std::ranges::find(used, offerId) == used.end()) used.push_back(offerId);
}

QString InitDataStore::GetIconWithId(std::optional<int> itemId) {
  // The item found below points into this catalogue, so the pointer has to be held until the icon
  // is copied out.
  const auto catalog = CatalogHandler::CurrentCatalog();
  const auto* item =
      catalog ? core::Extensions::FindBy(catalog->notCoinPackages, itemId, &records::PackageDto::id) : nullptr;
  const bool hasIcon = item && item->view_object && !item->view_object->icon.isNull();
  return hasIcon ? item->view_object->icon : u"avatar_0"_s;
}

bool InitDataStore::IsThereAnyNewNews() const {
  if (!_gameInitData) return false;
  const auto isNewMessage = [](const records::UsersInboxDto& message) {
    return !core::Prefs::SeenInboxIDs.Contains(message.id);
  };
  const auto isNewNews = [](const records::NoticeDto& notice) {
    return notice.notice_type == records::NoticeDto::NewsType && !core::Prefs::SeenNewsIDs.Contains(notice.id);
  };
  const auto& inbox = _gameInitData->UserInboxs;
  const auto& notices = _gameInitData->Notices;
  return (inbox && std::ranges::any_of(*inbox, isNewMessage)) || (notices && std::ranges::any_of(*notices, isNewNews));
}

int InitDataStore::GetCurrentLeagueIndex() const {
  // Before Init there is no wallet, and the player counts as having no trophies.
  return TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(_wallet ? _wallet->Balance(CurrencyType::Trophy) : 0);
}

bool InitDataStore::CanShowRateUs() const {
  const auto& answer = SignedInUser().rate_us;
  // An answer with zero stars leaves the question open unless it was Never; any other star count
  // closes it.
  return !answer || (answer->RateUsResult != records::RateUsResult::Never && answer->StarCount == 0);
}

// The method is const but yields a mutable record, since the constness of the pointer does not
// extend to what it points to.
records::UserDto& InitDataStore::SignedInUser() const {
  if (!User()) throw std::logic_error("Nobody is signed in.");
  return *_gameInitData->User;
}

}  // namespace zelmora::session
