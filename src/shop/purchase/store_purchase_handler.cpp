/*
 * Lets a caller await a store that answers by events. A request to the store opens the slot of its
 * kind, calls the billing service and waits; the matching event completes the slot and resumes the
 * request. Purchase and consume records are also compared by product. Verify goes to the server
 * instead and uses no slot, but needs the services that Init stored.
 */
#include "shop/purchase/store_purchase_handler.h"

#include <stdexcept>

#include "core/config/multi_build_config.h"
#include "platform/json/json.h"
#include "realtime/calls/server_services.h"
#include "shop/purchase/purchase_log.h"

namespace zelmora::shop {
namespace {

/// The server checks every receipt at this gateway, whichever market the build is for.
constexpr auto ReceiptGateway = records::IAPGatewayType::myket;
// Only names the market in the log.
constexpr auto BillingMarket = core::MarketType::Myket;

template <class... Args>
void LogBilling(QStringView pattern, const Args&... args) {
  LogPurchase(u"[IAP {0}] {1}", BillingMarket, Format(pattern, args...));
}

BuyResponseModel ToBuyResponse(const StorePurchase& purchase) {
  return {.IsSuccess = true, .Sku = purchase.ProductId, .Token = purchase.PurchaseToken, .Meta = ToJsonValue(purchase)};
}

}  // namespace

// Replaces whatever source the slot held, so a second request of the same kind must not start
// while one waits: the first would lose its answer.
template <class T>
Task<T> StorePurchaseHandler::Slot<T>::Open(QString productId) {
  ProductId = std::move(productId);
  return Completion.emplace().GetTask();
}

template <class T>
void StorePurchaseHandler::Slot<T>::Complete(T result, const QString& description) {
  // The slot is emptied before the result is set, so that code resumed by SetResult can open it
  // again. With nobody waiting, the event is logged as accepted=false and dropped.
  const auto waiting = std::exchange(Completion, std::nullopt);
  ProductId.clear();
  LogBilling(u"Callback {0} accepted={1}", description, waiting.has_value());
  if (waiting) waiting->SetResult(std::move(result));
}

template <class T>
void StorePurchaseHandler::Slot<T>::Cancel() {
  // Taking the source out first means that a late event finds nobody waiting. A slot without a
  // request is left alone.
  if (const auto waiting = std::exchange(Completion, std::nullopt)) waiting->SetCanceled();
}

StorePurchaseHandler::StorePurchaseHandler(IBillingService& billing, Owner& holder)
    : _billing(billing), _holder(holder) {
  billing.BillingSupported.Subscribe(&_holder, [this] { _init.Complete(true, u"init succeeded"_s); });
  billing.BillingNotSupported.Subscribe(
      this, [this](const QString& message) { _init.Complete(false, u"init failed error="_s + message); });

  billing.QuerySucceeded.Subscribe(&_holder, [this](const std::vector<StorePurchase>& purchases) {
    LogPurchase(u"{0} -  Not consumed items count {1}", BillingMarket, purchases.size());
    std::vector<BuyResponseModel> pending;
    std::ranges::transform(purchases, std::back_inserter(pending), ToBuyResponse);
    _query.Complete(std::move(pending), Format(u"query succeeded count={0}", purchases.size()));
  });
  billing.QueryFailed.Subscribe(&_holder, [this](const QString& message) {
    LogPurchase(u"{0} -  Couldn't query old purchases {1}", BillingMarket, message);
    // No list, as opposed to the empty one of a successful query that found nothing.
    _query.Complete(std::nullopt, u"query failed error="_s + message);
  });

  Follow(_purchase, u"purchase"_s, billing.PurchaseSucceeded, billing.PurchaseFailed);
  Follow(_consume, u"consume"_s, billing.ConsumeSucceeded, billing.ConsumeFailed);
}

void StorePurchaseHandler::Follow(RecordSlot& slot, const QString& kind, Event<StorePurchase>& succeeded,
                                  Event<QString>& failed) {
  succeeded.Subscribe(&_holder, [&slot, kind](const StorePurchase& record) {
    // While sku "a" is awaited, a record for "b" is ignored and the slot waits on. With no request
    // open, the record goes on to Complete, which just logs it.
    if (slot.Completion && record.ProductId != slot.ProductId) {
      return LogBilling(u"Ignored {0} callback sku={1} expected={2}", kind, record.ProductId, slot.ProductId);
    }
    slot.Complete(record, Format(u"{0} succeeded sku={1}", kind, record.ProductId));
  });
  // A failure names no product, so it ends whichever request of its kind is waiting. The text is
  // formatted before Complete clears the slot's ProductId.
  failed.Subscribe(&_holder, [&slot, kind](const QString& message) {
    slot.Complete(std::nullopt, Format(u"{0} failed sku={1} error={2}", kind, slot.ProductId, message));
  });
}

Task<PurchaseHandlerInitPayload> StorePurchaseHandler::Init(QString key, realtime::ServerServices* calls) {
  _serverServices = calls;
  // Opened before Connect, so that an answer raised within the call already finds its slot. The
  // other store requests keep the same order.
  const auto answer = _init.Open();
  LogBilling(u"Init requested");
  _billing.Connect(key);
  const bool connected = co_await answer;
  co_return {connected, connected ? PurchaseHandlerStatus::Connected : PurchaseHandlerStatus::NoAppInstalled};
}

Task<StorePurchaseHandler::PendingPurchases> StorePurchaseHandler::GetPendingPurchases() {
  auto answer = _query.Open();
  LogBilling(u"Query requested");
  _billing.QueryPurchases();
  return answer;
}

Task<BuyResponseModel> StorePurchaseHandler::Buy(BuyRequestModel product) {
  const auto answer = _purchase.Open(product.Sku);
  LogBilling(u"Purchase requested sku={0}", product.Sku);
  _billing.Purchase(product.Sku, u"UserId: "_s + product.UserId);
  const auto record = co_await answer;
  // A failed purchase has no record and gives an empty response, not an exception.
  co_return record ? ToBuyResponse(*record) : BuyResponseModel();
}

Task<VerifyResponseModel> StorePurchaseHandler::Verify(VerifyRequestModel request) {
  if (!_serverServices) throw std::runtime_error("There is no connection to the server.");
  const auto answer = co_await _serverServices->VerifyPurchase({.UserId = request.UserId,
                                                                .PackageId = request.PackageId,
                                                                .IAPGatewayType = ReceiptGateway,
                                                                .Receipt = request.Receipt});
  // The server's error text stays out of this, since it may quote the receipt.
  if (!answer.Data) throw std::runtime_error("The server gave no verdict on the receipt.");
  // From here on a refusal is returned, not thrown. With IsSuccess=false and IsConsume=true the
  // result is still a success, and the manager goes on to Consume.
  const records::PurchaseResult& verdict = *answer.Data;
  LogBilling(u"Verify response sku={0} success={1} consumed={2} verified={3} message={4}", request.Sku,
             verdict.IsSuccess, verdict.IsConsume, verdict.IsVerify, verdict.Message);
  // A receipt that the server has credited before comes back as consumed, and only the store has yet to hear of it.
  co_return {verdict.IsSuccess || verdict.IsConsume, verdict.CoinsBefor, verdict.CoinsAfter};
}

Task<ConsumeResponseModel> StorePurchaseHandler::Consume(ConsumeRequestModel request) {
  // The sku goes into the slot because Follow compares it with the event's record. The response
  // tells only whether a record came.
  const auto answer = _consume.Open(request.Sku);
  LogBilling(u"Consume requested sku={0}", request.Sku);
  _billing.Consume(request.Sku);
  co_return {(co_await answer).has_value()};
}

void StorePurchaseHandler::Dispose() {
  _billing.BillingSupported.Unsubscribe(&_holder);
  _billing.BillingNotSupported.Unsubscribe(&_holder);
  _billing.QuerySucceeded.Unsubscribe(&_holder);
  _billing.QueryFailed.Unsubscribe(&_holder);
  _billing.PurchaseSucceeded.Unsubscribe(&_holder);
  _billing.PurchaseFailed.Unsubscribe(&_holder);
  _billing.ConsumeSucceeded.Unsubscribe(&_holder);
  _billing.ConsumeFailed.Unsubscribe(&_holder);
  _init.Cancel();
  // The purchase events are no longer heard, so without this a waiting Buy would stay suspended.
  _purchase.Cancel();
  _query.Cancel();
  _consume.Cancel();
  _billing.Disconnect();
}

}  // namespace zelmora::shop
