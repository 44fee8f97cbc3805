#include "shop/purchase/shop_previous_purchase_handler.h"

#include "core/log/logger.h"

namespace zelmora::shop {

Task<std::vector<PurchaseFinishModel>> ShopPreviousPurchaseHandler::HandlePreviousPurchases(
    std::vector<records::StoreItemDto> packages, QString gameCenterToken) {
  if (packages.empty()) {
    core::Logger::LogError(u"Package Dto's are empty"_s);
    co_return {};
  }
  if (!co_await _purchaseManager.HasPendingPurchases()) co_return {};

  _touchBlock.ManualShow();
  auto completed = co_await _purchaseManager.ConsumePendingPurchases(
      {_initData.User()->user_id, std::move(gameCenterToken), std::move(packages)});
  _touchBlock.ManualHide();
  co_return completed;
}

}  // namespace zelmora::shop
