#pragma once

#include <set>
#include <string>

#include "standin/events/event_hub.h"
#include "standin/shop/rewards.h"

namespace zelmora::standin {

/// Coin packages, items, chips and celebrations.
class Shop {
 public:
  Shop(World& world, EventHub& events);

  standin::Rewards& Rewards() { return _rewards; }
  /// Keeps a `CelebrateDto` until it is claimed, and pushes it.
  void Celebrate(Account& user, const JsonValue& celebration);

 private:
  JsonValue VerifyPurchase(const Request& request);
  JsonValue BuyItem(const Request& request);
  JsonValue Equip(const Request& request);
  JsonValue ConvertCoins(const Request& request);

  World& _world;
  EventHub& _events;
  standin::Rewards _rewards{_world};
  std::set<std::string> _creditedReceipts;
};

}  // namespace zelmora::standin
