#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "platform/async/event.h"
#include "platform/json/describe.h"

namespace zelmora::platform {

/// The store's own record of one purchase. Its token, signature and JSON prove the payment, so they are never logged.
struct StorePurchase {
  QString PackageName;
  QString OrderId;
  QString ProductId;
  QString DeveloperPayload;
  QString Type;
  std::int64_t PurchaseTime = 0;  ///< Milliseconds since 1970.
  int PurchaseState = 0;
  QString PurchaseToken;
  QString Signature;
  QString OriginalJson;
};
ZELMORA_RECORD(StorePurchase, PackageName, OrderId, ProductId, DeveloperPayload, Type, PurchaseTime, PurchaseState,
               PurchaseToken, Signature, OriginalJson);

/// The app store's billing. Each request is answered later by one event of its pair; a failure carries a message.
class IBillingService {
 public:
  virtual ~IBillingService() = default;

  virtual void Connect(const QString& publicKey) = 0;
  Event<> BillingSupported;
  Event<QString> BillingNotSupported;

  virtual void Purchase(const QString& productId, const QString& developerPayload) = 0;
  /// What the store's payment sheet says of a product, such as "500 Coins" and "40,000 Toman". A store that keeps its
  /// products' titles and prices itself ignores it.
  virtual void DescribeProduct(const QString& /*productId*/, const QString& /*title*/, const QString& /*price*/) {}
  Event<StorePurchase> PurchaseSucceeded;
  Event<QString> PurchaseFailed;

  /// Tells the store that the product was delivered, after which it can be bought again.
  virtual void Consume(const QString& productId) = 0;
  Event<StorePurchase> ConsumeSucceeded;
  Event<QString> ConsumeFailed;

  /// Asks for what was paid for and not yet consumed.
  virtual void QueryPurchases() = 0;
  Event<std::vector<StorePurchase>> QuerySucceeded;
  Event<QString> QueryFailed;

  virtual void Disconnect() = 0;
};

/// Rewarded videos. Once a placement is prepared, the service keeps an ad ready for it.
class IRewardedAdService {
 public:
  virtual ~IRewardedAdService() = default;

  virtual void Configure(const QString& applicationId) = 0;
  virtual void Prepare(const QString& placementId) = 0;
  virtual bool IsLoaded(const QString& placementId) const = 0;
  virtual void Show(const QString& placementId) = 0;

  /// Loading or showing went wrong, for this reason. An ad that could not be shown does not close.
  Event<QString> Failed;
  Event<QString> Loaded;
  /// Whether the viewer earned the reward.
  Event<bool> Closed;
};

}  // namespace zelmora::platform
