/*
 * Sells packages and items, equips them, exchanges coins for chips and keeps celebrations until
 * they are claimed. Handlers check a request against the content and change the account after the
 * last check, so a refused request leaves balances and items as they were. Purchase answers
 * compare a copy of the account taken at the start with its state at the end. Other features call
 * `Celebrate`, which stores a celebration and pushes it; the claim route later pays its prizes.
 */
#include "standin/shop/shop.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelmora::standin {

namespace {

// Shared by the two routes that lead to `VerifyPurchase`, so both accept the same body.
constexpr auto PurchaseShape = R"({"UserId": "text?", "PackageId": "int", "IAPGatewayType": "int",
  "Receipt": {"market": "text?", "userId": "text?", "appPackage": "text?", "sku": "text?", "token": "text?",
              "metaData": "any", "toman": "int", "cents": "int"}})";

/// By `PackageTypes` code, less one.
constexpr std::array EquipmentSlots{&Equipment::Card, &Equipment::Avatar, &Equipment::Sigil, &Equipment::Belonging};

/// The shop's tabs offer card packs and avatars. The catalogue's other items (the faces that made-up players wear) are
/// there to be shown, not bought.
bool OnSale(const JsonValue& item) {
  constexpr int cardPack = 1;
  constexpr int avatar = 2;
  const int type = AsInt(item.at("type"));
  return type == cardPack || type == avatar;
}

// The three flags all follow from whether there is a refusal. `before` must be a copy, not a
// reference to the live account, or both sides would show the same balances.
JsonObject PurchaseResult(const Account& before, const Account& after, const JsonValue& refusal = nullptr) {
  const bool accepted = refusal.is_null();
  return {{"IsSuccess", accepted},      {"IsConsume", accepted},      {"IsVerify", accepted},
          {"Message", refusal},         {"CoinsBefor", before.Coins}, {"CoinsAfter", after.Coins},
          {"ChipsBefor", before.Chips}, {"ChipsAfter", after.Chips},  {"OwnedItems", ArrayOf(after.OwnedItems)}};
}

void GrantCelebrationPrize(Account& user, const JsonObject& prize) {
  // An absent or null member counts as 0, so a prize without an amount adds nothing.
  const auto numberOf = [&prize](std::string_view member) {
    const auto* number = prize.if_contains(member);
    return number && !number->is_null() ? AsInt(*number) : 0;
  };
  constexpr int coins = 0;
  constexpr int chips = 1;
  constexpr int trophies = 6;
  const int type = numberOf("prizeType");
  if (type == coins) user.Coins += numberOf("amount");
  if (type == chips) user.Chips += numberOf("amount");
  if (type == trophies) user.Trophy += numberOf("amount");
  // Independent of the type: a prize may bring an item along with its coins, chips or trophies. An
  // `itemId` of 0 means no item.
  if (numberOf("itemId") != 0) user.OwnedItems.insert(numberOf("itemId"));
}

JsonValue ClaimCelebration(const Request& request) {
  auto& user = request.User();
  const auto celebration = std::ranges::find_if(user.Celebrations, [&request](const JsonValue& waiting) {
    return waiting.at("prizeGroupId") == request.Body.at("groupId");
  });
  // Kept as a flag because the iterator is no longer valid after the erase below, while the answer
  // still needs the outcome.
  const bool found = celebration != user.Celebrations.end();
  if (found) {
    for (const auto& prize : celebration->at("celebrateMetas").as_array())
      GrantCelebrationPrize(user, prize.as_object());
    // Erased after its prizes are paid, since the loop reads them from it. A second claim of the
    // same group finds nothing and gets `ResultType` 1.
    user.Celebrations.erase(celebration);
  }
  return JsonObject{{"ResultType", found ? 0 : 1}, {"Message", ""}, {"PrizeId", nullptr}};
}

// No web payment is ever completed here.
JsonValue RefuseWebPayment(const Request& request) {
  // Nothing is charged, so the same balance serves as before and after.
  const int coins = request.User().Coins;
  return JsonObject{{"IsSuccess", false},
                    {"Message", "Server/Error/NoSuchItem"},
                    {"CoinBefor", coins},
                    {"CoinAfter", coins},
                    {"PaymentInfo", nullptr}};
}

}  // namespace

Shop::Shop(World& world, EventHub& events) : _world(world), _events(events) {
  const RouteTable routes(world.Routes, this);
  routes.Call("GetStorePackages", R"("text")", [this](const Request&) { return _world.Content["StoreItems"]; });
  routes.Call("BuyStorePackage", PurchaseShape, &Shop::VerifyPurchase);
  // A free function rather than a member: it works on the account alone and needs nothing from the
  // shop.
  routes.Call("ClaimCelebrationByGroupId", R"({"groupId": "long"})", ClaimCelebration);
  routes.Post("Purchas/Verify", PurchaseShape, &Shop::VerifyPurchase);
  routes.Post("Purchas/ConsumeFreePackage", R"({"packageId": "int"})", &Shop::BuyItem);
  routes.Post("user/equipptItem", R"({"packageId": "int"})", &Shop::Equip);
  routes.Post("chip/convert-coin-to-chip", R"({"Coin": "int", "Chip": "int"})", &Shop::ConvertCoins);
  routes.Post("Payment/Verify", R"({"userId": "text?", "loginToken": "text?", "paymentId": "text?",
              "gateway": "text?", "appPackage": "text?", "sku": "text?"})",
              RefuseWebPayment);
  routes.Post("Payment/GetPending", R"({"userId": "text?", "loginToken": "text?", "app": "text?"})",
              [](const Request&) { return JsonArray(); });
}

void Shop::Celebrate(Account& user, const JsonValue& celebration) {
  // Stored before the push, so the celebration can already be claimed when the user hears of it.
  user.Celebrations.push_back(celebration);
  // `celebrateType` 0 is what `Milestones` sets for unlocked items; any other value goes out as a
  // plain celebration.
  const bool unlocksItems = celebration.at("celebrateType") == 0;
  _events.Push(user.Id, unlocksItems ? PushKind::PushUnlockItem : PushKind::PushCelebration, JsonArray(1, celebration));
}

// Credits a package when the receipt names its `Sku` and carries a token that has not been used.
// No outside store is asked.
JsonValue Shop::VerifyPurchase(const Request& request) {
  auto& user = request.User();
  const Account before = user;
  const auto& receipt = request.Body.at("Receipt");
  const auto token = AsText(receipt.at("token"));
  const auto* package = _world.Content.Find("StoreItems", request.Int("PackageId"));
  // Refused here, a token is not yet recorded, so it can still be credited with a matching package
  // later.
  if (!package || package->at("Sku") != receipt.at("sku") || token.empty()) {
    return PurchaseResult(before, user, "Server/Error/NoSuchItem");
  }
  // The set belongs to the shop and not to the account, so a token counts once across all users.
  if (!_creditedReceipts.insert(token).second) {
    auto repeated = PurchaseResult(before, user, "Server/Error/AlreadyClaimed");
    // A repeated receipt is answered with `IsConsume` true, while `IsSuccess` and `IsVerify` stay
    // false.
    repeated["IsConsume"] = true;
    return repeated;
  }
  // A promotion replaces the normal amount and is not added to it: with `Amount` 100 and
  // `PromotionAmount` 150 the user gets 150.
  user.Coins += AsInt(package->at(package->at("PromotionAmount").is_null() ? "Amount" : "PromotionAmount"));
  return PurchaseResult(before, user);
}

JsonValue Shop::BuyItem(const Request& request) {
  auto& user = request.User();
  const Account before = user;
  const int id = request.Int("packageId");
  const auto* item = _world.Content.Find("Items", id);
  if (!item || !OnSale(*item)) return PurchaseResult(before, user, "Server/Error/NoSuchItem");
  // Buying an owned item again succeeds without a charge. This comes before the lock and price
  // checks, so neither can turn such a request down.
  if (user.OwnedItems.contains(id)) return PurchaseResult(before, user);

  // Despite its name, `min_xp` is compared with the level reached and not with the raw experience.
  const int level = AsInt(_world.Content.LevelOf(Ladder::Xp, user.Xp).at("id"));
  if (level < AsInt(item->at("min_xp")) || user.Trophy < AsInt(item->at("min_trophy"))) {
    return PurchaseResult(before, user, "Server/Error/ItemLocked");
  }
  const bool costsCoins = item->at("currencyType") == 0;
  // A reference, so the check and the deduction below work on the same balance. Any `currencyType`
  // other than 0 is paid in chips.
  int& balance = costsCoins ? user.Coins : user.Chips;
  const int price = AsInt(item->at("buyAmount"));
  if (balance < price) {
    return PurchaseResult(before, user, costsCoins ? "Server/Error/NotEnoughCoins" : "Server/Error/NotEnoughChips");
  }
  balance -= price;
  user.OwnedItems.insert(id);
  return PurchaseResult(before, user);
}

JsonValue Shop::Equip(const Request& request) {
  auto& user = request.User();
  const int id = request.Int("packageId");
  const auto* item = _world.Content.Find("Items", id);
  // Thrown as a refusal, unlike the failed purchases above, which answer with a result.
  if (!item || !user.OwnedItems.contains(id)) throw Refusal(403, "the item is not owned");
  // Types count from 1: type 1 sets `Card` and type 4 sets `Belonging`. `at` throws for a type
  // that has no slot.
  user.Equipped.*EquipmentSlots.at(AsInt(item->at("type")) - 1) = id;
  return EquipmentRecord(user);
}

JsonValue Shop::ConvertCoins(const Request& request) {
  auto& user = request.User();
  const Account before = user;
  const int coins = request.Int("Coin");
  const int chips = request.Int("Chip");
  // `to_number` converts, so the rate may be written in the content as a whole number or as a
  // fraction.
  const auto chipsPerCoin = _world.Content["Config"].at("data").at("CoinToChipCoversionRate").to_number<double>();
  const bool accepted = chips > 0 && coins <= user.Coins && coins >= std::round(chips / chipsPerCoin);
  // Both balances change together or not at all, and the answer shows equal values before and
  // after when the exchange is turned down.
  if (accepted) {
    user.Coins -= coins;
    user.Chips += chips;
  }
  return JsonObject{{"CoinBefore", before.Coins},
                    {"CoinAfter", user.Coins},
                    {"ChipBefore", before.Chips},
                    {"ChipAfter", user.Chips},
                    {"IsSuccess", accepted}};
}

}  // namespace zelmora::standin
