/*
 * Fills a scope with the shop's services, the purchase manager lazily and the other two at once.
 */
#include "shop/shop_installer.h"

#include "realtime/access/data_access.h"
#include "session/store/init_data_store.h"
#include "shop/ads/ad_controller.h"
#include "shop/purchase/purchase_manager.h"

namespace zelmora::shop {

void InstallShop(Scope& scope) {
  // Reads the user's id right away, so the user must be loaded by now.
  scope.Make<realtime::ShopAccessHandler>(scope.Get<realtime::ServerServices>(),
                                          scope.Get<session::InitDataStore>().User()->user_id);
  scope.MakeLazily<PurchaseManager>();
  scope.Make<AdController>();
}

}  // namespace zelmora::shop
