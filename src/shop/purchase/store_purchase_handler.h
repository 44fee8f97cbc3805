#pragma once

#include <optional>

#include "platform/device/commerce_services.h"
#include "realtime/calls/server_services.h"
#include "shop/purchase/purchase_models.h"

namespace zelmora::shop {

/// Turns the billing service's events into operations that can be awaited, and has the server verify a receipt. Its
/// caller runs one operation of a kind at a time.
class StorePurchaseHandler : public Owner {
 public:
  using PendingPurchases = std::optional<std::vector<BuyResponseModel>>;

  /// Hears the billing service's events until `holder` ends or `Dispose` is called.
  StorePurchaseHandler(IBillingService& billing, Owner& holder);

  Task<PurchaseHandlerInitPayload> Init(QString key, realtime::ServerServices* calls);
  /// No list at all when the store could not be asked.
  Task<PendingPurchases> GetPendingPurchases();
  Task<BuyResponseModel> Buy(BuyRequestModel product);
  /// Fails when the server gave no answer.
  Task<VerifyResponseModel> Verify(VerifyRequestModel request);
  Task<ConsumeResponseModel> Consume(ConsumeRequestModel request);
  /// Ends every waiting operation as cancelled, and disconnects.
  void Dispose();

 private:
  /// The request of one kind that waits for the store's event.
  template <class T>
  struct Slot {
    Task<T> Open(QString productId = {});
    void Complete(T result, const QString& description);
    void Cancel();

    std::optional<TaskSource<T>> Completion;
    QString ProductId;
  };
  using RecordSlot = Slot<std::optional<StorePurchase>>;

  void Follow(RecordSlot& slot, const QString& kind, Event<StorePurchase>& succeeded, Event<QString>& failed);

  IBillingService& _billing;
  Owner& _holder;
  realtime::ServerServices* _serverServices = nullptr;
  Slot<bool> _init;
  RecordSlot _purchase;
  Slot<PendingPurchases> _query;
  RecordSlot _consume;
};

using IPurchaseHandler = StorePurchaseHandler;

}  // namespace zelmora::shop
