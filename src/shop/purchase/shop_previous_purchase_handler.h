#pragma once

#include "session/store/init_data_store.h"
#include "shop/purchase/purchase_manager.h"
#include "ui/blocker/touch_block.h"

namespace zelmora::shop {

/// Completes the purchases that the store has sold and the server has not credited yet. Each coins section has one.
class ShopPreviousPurchaseHandler : public Owner {
 public:
  ShopPreviousPurchaseHandler(const session::InitDataStore& initData, IPurchaseManager& purchaseManager,
                              ui::ITouchBlock& touchBlock)
      : _initData(initData), _purchaseManager(purchaseManager), _touchBlock(touchBlock) {}

  /// The purchases that it completed, in the store's order; empty when there was none or none could be completed.
  /// Asking whether any waits and completing them are two turns of the purchase manager, and only the second blocks
  /// the screen.
  Task<std::vector<PurchaseFinishModel>> HandlePreviousPurchases(std::vector<records::StoreItemDto> packages,
                                                                 QString gameCenterToken);

 private:
  const session::InitDataStore& _initData;
  IPurchaseManager& _purchaseManager;
  ui::ITouchBlock& _touchBlock;
};

}  // namespace zelmora::shop
