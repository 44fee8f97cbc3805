/*
 * Fills the picture lists for avatars, frames, leagues, shop items and currencies, mostly by
 * counting up to the number of drawings. Lookups then search a list by key, or by position for the
 * frames. A count raised here needs the matching drawings, since no constructor checks that a
 * picture exists.
 */
#include "session/catalogues/picture_catalogues.h"

#include "core/util/extensions.h"
#include "platform/vocabulary.h"

namespace zelmora::session {
namespace {

using core::Extensions::FindBy;

constexpr int DrawnAvatars = 32;
constexpr int DrawnLeagues = 7;
constexpr int DrawnCoinPackages = 6;

}  // namespace

// Keys run from avatar_0 to avatar_31. The default avatar stays outside the list, so it is neither
// counted nor drawn at random.
AvatarContainer::AvatarContainer() : _defaultData{u"default"_s, u"avatars/default"_s} {
  for (int number = 0; number < DrawnAvatars; ++number) {
    const QString key = u"avatar_%1"_s.arg(number);
    _avatarDatas.push_back({key, u"avatars/"_s + key});
  }
}

const AvatarData& AvatarContainer::GetAvatar(const QString& key) const {
  const AvatarData* avatar = FindBy(_avatarDatas, key, &AvatarData::Key);
  return avatar ? *avatar : _defaultData;
}

AvatarData AvatarContainer::GetRandomAvatare() const {
  return core::Extensions::GetRandomItem(_avatarDatas);
}

AvatarframeContainer::AvatarframeContainer() {
  for (int league = 0; league < DrawnLeagues; ++league) _frames.push_back(u"avatars/frame_%1"_s.arg(league));
}

const QString& AvatarframeContainer::GetAvatarFrame(int leagueIndex) const {
  // The clamp uses the same constant that filled the list, so -1 gives frame 0 and 9 gives frame
  // 6.
  return _frames[std::clamp(leagueIndex, 0, DrawnLeagues - 1)];
}

LeaguesIconContainer::LeaguesIconContainer() {
  for (int league = 0; league < DrawnLeagues; ++league) {
    const QString key = u"league_%1"_s.arg(league);
    _datas.push_back({key, u"leagues/"_s + key});
  }
}

const LeagueIconData* LeaguesIconContainer::GetLeagueData(const QString& key) const {
  return FindBy(_datas, key, &LeagueIconData::LeagueKey);
}

ShopItemsIconContainer::ShopItemsIconContainer()
    : _datas{{u"FreeItem_1"_s, u"rewards/offer_daily"_s},
             {u"FreeItem_2"_s, u"rewards/offer_wheel"_s},
             {u"FreeItem_3"_s, u"rewards/offer_invite"_s},
             {u"FreeItem_4"_s, u"rewards/offer_referral"_s},
             {u"FreeItem_5"_s, u"shop/gift"_s},
             {u"FreeItem_6"_s, u"rewards/offer_follow"_s}} {
  // Package keys are bare numbers, "1" to "6", and share the list with the free offers, whose
  // prefix keeps the two apart.
  for (int size = 1; size <= DrawnCoinPackages; ++size) {
    _datas.push_back({QString::number(size), u"shop/coins_%1"_s.arg(size)});
  }
}

const ShopItemData* ShopItemsIconContainer::GetShopItemData(const QString& key) const {
  return FindBy(_datas, key, &ShopItemData::ItemKey);
}

const ShopItemData* ShopItemsIconContainer::GetShopFreeItemData(const QString& key) const {
  // Offer "3" becomes "FreeItem_3" and finds the invite picture, whereas GetShopItemData with "3"
  // finds the third coin package.
  return GetShopItemData(u"FreeItem_"_s + key);
}

CurrencyTypeInfo::CurrencyTypeInfo()
    : _currencyInfos{{records::BuyableCurrencyType::Coin, u"common/coin"_s},
                     {records::BuyableCurrencyType::Chip, u"common/chip"_s}} {}

const CurrencyInfo* CurrencyTypeInfo::GetInfo(records::BuyableCurrencyType type) const {
  return FindBy(_currencyInfos, type, &CurrencyInfo::Type);
}

}  // namespace zelmora::session
