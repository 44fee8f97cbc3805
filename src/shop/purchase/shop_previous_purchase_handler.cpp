#include "shop/purchase/shop_previous_purchase_handler.h"

#include "core/log/logger.h"

namespace zelmora::shop {

Task<std::vector<PurchaseFinishModel>> ShopPreviousPurchaseHandler::HandlePreviousPurchases(
    std::vector<records::StoreItemDto> packages, QString gameCenterToken) {
  if (packages.empty()) {
    core::Logger::LogError(u"Package Dto's are empty"_s);
    co_return {};
  }
  // A failure is logged and taken as nothing recovered, and never leaves the blocker over the shop.
  bool blocking = false;
  try {
    if (!co_await _purchaseManager.HasPendingPurchases()) co_return {};

    _touchBlock.ManualShow();
    blocking = true;
    auto completed = co_await _purchaseManager.ConsumePendingPurchases(
        {_initData.User()->user_id, std::move(gameCenterToken), std::move(packages)});
    _touchBlock.ManualHide();
    co_return completed;
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  if (blocking) _touchBlock.ManualHide();
  co_return {};
}

}  // namespace zelmora::shop
