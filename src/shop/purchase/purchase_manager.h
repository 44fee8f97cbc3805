#pragma once

#include "core/config/multi_build_config.h"
#include "platform/async/async_lock.h"
#include "platform/device/device.h"
#include "shop/purchase/store_purchase_handler.h"

namespace zelmora::shop {

/// Buys coin packages: the store sells, the server verifies and credits, and only then is the purchase consumed. One
/// that breaks off on the way stays in the store, where the recovery finds it. The operations take turns, and report
/// every failure in their result.
class PurchaseManager : public Owner {
 public:
  ~PurchaseManager() override { Dispose(); }

  void Init(core::IMultiBuildConfig& multiBuildConfig, realtime::ServerServices* calls);

  Task<PurchaseFinishModel> Buy(BuyRequestModel buyRequest);
  Task<bool> HasPendingPurchases();
  /// The purchases that it completed, in the store's order. One that cannot be completed is left for another time.
  Task<std::vector<PurchaseFinishModel>> ConsumePendingPurchases(GetPendingPurchasesRequestModel request);

  /// Lets go of the store for good.
  void Dispose();

 private:
  Task<AsyncLock::Guard> BeginOperation();
  /// Whether the store is connected. Those who ask meanwhile share one attempt.
  Task<bool> Initialize();
  Task<bool> InitializeHandler();
  Task<> RequireStore();

  Task<std::vector<BuyResponseModel>> GetPendingPurchases();
  /// Verifies and consumes what the store has sold. Fails when either step does.
  Task<PurchaseFinishModel> Deliver(BuyRequestModel order, BuyResponseModel sale);
  Task<VerifyResponseModel> Verify(VerifyRequestModel request);
  Task<ConsumeResponseModel> Consume(ConsumeRequestModel request);

  template <class... Args>
  void Trace(QStringView pattern, const Args&... args) const;

  static inline int _instanceCount = 0;
  int _instanceNumber = ++_instanceCount;
  IPurchaseHandler _handler{Device::Current().Billing(), *this};
  core::MarketType _marketType{};
  core::PlatformConfig _market;
  realtime::ServerServices* _calls = nullptr;
  bool _initialized = false;
  PurchaseHandlerStatus _handlerStatus = PurchaseHandlerStatus::Connected;
  std::optional<Task<bool>> _initialization;
  AsyncLock _purchaseLock;
  int _operation = 0;
  bool _disposed = false;
};

using IPurchaseManager = PurchaseManager;

}  // namespace zelmora::shop
