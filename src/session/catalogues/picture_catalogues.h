#pragma once

// Which drawing stands for an avatar, a league or a shop item. A picture is its name below `assets/art`, as a `Picture`
// takes it. A catalogue made without arguments holds the game's art; of two entries with one key the first counts, and
// a lookup that finds nothing gives null.

#include <vector>

#include <QString>

#include "records/catalog.h"

namespace zelmora::session {

struct AvatarData {
  QString Key;
  QString Icon;
};

/// The players' portraits.
class AvatarContainer {
 public:
  AvatarContainer();

  int AvatarsCount() const { return static_cast<int>(_avatarDatas.size()); }
  const AvatarData& DefaultAvatar() const { return _defaultData; }
  /// The default avatar for an unknown key.
  const AvatarData& GetAvatar(const QString& key) const;
  AvatarData GetRandomAvatare() const;

 private:
  AvatarData _defaultData;
  std::vector<AvatarData> _avatarDatas;
};
using IAvatarContainer = AvatarContainer;

/// The ring around a portrait, one for each league.
class AvatarframeContainer {
 public:
  AvatarframeContainer();

  /// An index beyond either end gives the frame at that end.
  const QString& GetAvatarFrame(int leagueIndex) const;

 private:
  std::vector<QString> _frames;
};
using IAvatarframeContainer = AvatarframeContainer;

struct LeagueIconData {
  QString LeagueKey;
  QString Icon;
};

/// The league badges, by the `Asset` entry of a level's meta.
class LeaguesIconContainer {
 public:
  LeaguesIconContainer();

  const std::vector<LeagueIconData>& Datas() const { return _datas; }
  const LeagueIconData* GetLeagueData(const QString& key) const;
  /// A badge is a vector drawing, so the celebration shows the same one, larger.
  const LeagueIconData* GetCelebrateLeagueData(const QString& key) const { return GetLeagueData(key); }

 private:
  std::vector<LeagueIconData> _datas;
};
using ILeaguesIconContainer = LeaguesIconContainer;

struct ShopItemData {
  QString ItemKey;
  QString Icon;
};

/// The pictures of the coin packages, by icon id, and of the free-coin offers, by offer id.
class ShopItemsIconContainer {
 public:
  ShopItemsIconContainer();

  const std::vector<ShopItemData>& Datas() const { return _datas; }
  const ShopItemData* GetShopItemData(const QString& key) const;
  const ShopItemData* GetShopFreeItemData(const QString& key) const;

 private:
  std::vector<ShopItemData> _datas;
};
using IShopItemsIconContainer = ShopItemsIconContainer;

struct CurrencyInfo {
  records::BuyableCurrencyType Type{};
  QString Icon;
};

/// The icons of the currencies that buy things.
class CurrencyTypeInfo {
 public:
  CurrencyTypeInfo();

  const CurrencyInfo* GetInfo(records::BuyableCurrencyType type) const;

 private:
  std::vector<CurrencyInfo> _currencyInfos;
};
using ICurrencyTypeInfo = CurrencyTypeInfo;

}  // namespace zelmora::session
