#include "shop/purchase/shop_previous_purchase_handler.h"

#include "core/log/logger.h"

namespace zelmora::shop {

Task<std::vector<PurchaseFinishModel>> ShopPreviousPurchaseHandler::HandlePreviousPurchases(
    std::vector<records::StoreItemDto> packages, QString gameCenterToken) {
  if (packages.empty()) {
    core::Logger::LogError(u"Package Dto's are empty"_s);
    co_return {};
  }
  // A failure is logged and taken as nothing recovered. The layer offers its cancel button, since several purchases may
  // take a while each: the player may put it aside, and the recovery goes on and reports all the same.
  try {
    if (!co_await _purchaseManager.HasPendingPurchases()) co_return {};

    const ui::TouchBlockSession blocking = _touchBlock.Begin({}, ui::ITouchBlock::UsualCancelDelay);
    co_return co_await _purchaseManager.ConsumePendingPurchases(
        {_initData.User()->user_id, std::move(gameCenterToken), std::move(packages)});
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  co_return {};
}

}  // namespace zelmora::shop
