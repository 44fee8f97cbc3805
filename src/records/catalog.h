#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::records {

enum class PackageTypes { coin = 0, card = 1, avatar = 2, sigil = 3, belonging = 4 };
ZELMORA_ENUM(PackageTypes, coin, card, avatar, sigil, belonging);

enum class BuyableCurrencyType { Coin = 0, Chip = 1 };
ZELMORA_ENUM(BuyableCurrencyType, Coin, Chip);

enum class PromotionType { General = 0, MaxPurchaseCount = 1 };
ZELMORA_ENUM(PromotionType, General, MaxPurchaseCount);

/// A coin package of the shop.
struct StoreItemDto {
  int Id = 0;
  QString Sku;
  int Amount = 0;
  int Price = 0;  ///< In toman.
  bool Active = false;
  QString Name;
  std::optional<int> IconId;
  std::optional<int> PromotionId;
  std::optional<int> PromotionType;  ///< A `PromotionType` code.
  bool Promoted = false;
  std::optional<int> PromotionAmount;
  std::optional<int> PromotionPrice;
  std::optional<DateTime> PromotionStartDate;
  std::optional<DateTime> PromotionEndDate;

  /// A package with a promotion amount or price is promoted, unless the server says otherwise.
  void AfterRead(const JsonValue& json) {
    if (!json.Find("Promoted")) Promoted = PromotionAmount || PromotionPrice;
  }
};
ZELMORA_RECORD(StoreItemDto, Id, Sku, Amount, Price, Active, Name, IconId, PromotionId, PromotionType, Promoted,
               PromotionAmount, PromotionPrice, PromotionStartDate, PromotionEndDate);

/// How an item is shown.
struct PckageView {
  QString icon;  ///< A picture id; for a card pack, the pack's id.
  QString name;
};
ZELMORA_RECORD(PckageView, icon, name);

/// An item of the catalogue: a card pack, an avatar, a sigil or a belonging.
struct PackageDto {
  int id = 0;
  int catalog_id = 0;
  std::optional<int> display_index;
  PackageTypes type{};
  QString sku;
  int amount = 0;
  int toman = 0;
  int cents = 0;
  bool active = false;
  QString extra;
  std::optional<DateTime> extra_expiery;
  QString view;
  std::optional<PckageView> view_object;  ///< `view`, parsed at start-up.
  std::optional<int> promotion_pack_id;
  std::optional<int> coins_for_unlock;  ///< The price checked for an item bought with coins.
  std::optional<int> extra_coin;
  std::optional<int> min_trophy;
  std::optional<int> min_xp;
  BuyableCurrencyType currencyType{};
  std::optional<int> buyAmount;  ///< The price shown, and the one checked for an item bought with chips.
};
ZELMORA_RECORD(PackageDto, id, catalog_id, display_index, type, sku, amount, toman, cents, active, extra, extra_expiery,
               view, view_object, promotion_pack_id, coins_for_unlock, extra_coin, min_trophy, min_xp, currencyType,
               buyAmount);

/// The head of the catalogue.
struct CatalogDto {
  int id = 0;
  QString name;
  int version = 0;
  int referral_prize = 0;
  std::optional<int> segment_id;
  QString view;
  bool active = false;
};
ZELMORA_RECORD(CatalogDto, id, name, version, referral_prize, segment_id, view, active);

/// Everything that the shop sells.
struct CatalogPackageVM {
  std::optional<CatalogDto> catalog;
  std::vector<StoreItemDto> packages;
  std::vector<PackageDto> notCoinPackages;
};
ZELMORA_RECORD(CatalogPackageVM, catalog, packages, notCoinPackages);

}  // namespace zelmora::records
