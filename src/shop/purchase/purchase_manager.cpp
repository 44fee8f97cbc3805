/*
 * Takes a coin purchase from the store's sale through the server's check to its consumption. Buy
 * and the recovery of pending purchases meet in Deliver, which runs Verify and then Consume. Buy,
 * the pending check and the recovery each hold the lock to their end, so the private steps run
 * without locking. Inside, failures travel as exceptions; the steps' catch blocks turn them into
 * results or empty lists.
 */
#include "shop/purchase/purchase_manager.h"

#include <stdexcept>

#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "platform/scene/stage.h"
#include "shop/purchase/purchase_log.h"

namespace zelmora::shop {
namespace {

constexpr auto BuyFailed = "Buy item was not successful";
constexpr auto ConsumeFailed = "Consume item was not successful";

void Require(bool holds, const char* failure) {
  if (!holds) throw std::runtime_error(failure);
}

}  // namespace

// Lines of one operation share a number: the third operation of the first manager writes "[IAP
// manager=1 operation=3]" in front. Before the first operation the number is 0.
template <class... Args>
void PurchaseManager::Trace(QStringView pattern, const Args&... args) const {
  LogPurchase(u"[IAP manager={0} operation={1}] {2}", _instanceNumber, _operation, Format(pattern, args...));
}

void PurchaseManager::Init(core::IMultiBuildConfig& multiBuildConfig, realtime::ServerServices* calls) {
  if (const auto* market = multiBuildConfig.GetCurrentConfig()) _market = *market;
  _marketType = multiBuildConfig.GetCurrentMarketType();
  _calls = calls;

  Stage::Current().Quitting.Subscribe(this, &PurchaseManager::Dispose);
  // With the store connected this asks for nothing; after a failed attempt, coming back to the app
  // tries again.
  Stage::Current().PauseChanged.Subscribe(this, [this](bool paused) {
    if (!paused) Initialize();
  });
  Initialize();
}

void PurchaseManager::Dispose() {
  // Quitting and the destructor both end up here, and the flag lets only the first through.
  if (!std::exchange(_disposed, true)) _handler.Dispose();
}

Task<AsyncLock::Guard> PurchaseManager::BeginOperation() {
  auto guard = co_await _purchaseLock.Acquire();
  // Counted once the lock is held, so a waiting operation does not renumber the lines of the
  // running one. The caller must keep the guard for as long as its turn lasts.
  ++_operation;
  co_return guard;
}

Task<bool> PurchaseManager::Initialize() {
  if (_disposed || _initialized) return FromResult(!_disposed);
  // A running attempt is handed to whoever asks; one that ended without success is replaced by a
  // new one, so a failure is not final.
  if (!_initialization || _initialization->IsDone()) _initialization = InitializeHandler();
  return *_initialization;
}

Task<bool> PurchaseManager::InitializeHandler() {
  try {
    const auto payload = co_await _handler.Init(_market.StoreKey, _calls);
    _initialized = payload.IsSuccess;
    _handlerStatus = payload.Status;
    core::Logger::Log(Format(u"Purchase Handler Initialization: {0} || Status: {1}", _initialized, _handlerStatus));
    co_return _initialized;
  } catch (const std::exception& failure) {
    Trace(u"Initialization failed: {0}", failure.what());
    co_return false;
  }
}

Task<> PurchaseManager::RequireStore() {
  Require(co_await Initialize(), "Not Initialized");
}

Task<PurchaseFinishModel> PurchaseManager::Buy(BuyRequestModel buyRequest) {
  const auto turn = co_await BeginOperation();
  Trace(u"Buy started sku={0} package={1}", buyRequest.Sku, buyRequest.PackageId);
  try {
    // The status starts as Connected, so a purchase made before the first answer passes here and
    // waits in the next line. If that answer is NoAppInstalled, RequireStore throws and the result
    // below is MarketNotConnected instead of Fail.
    Require(_handlerStatus == PurchaseHandlerStatus::Connected, "Purchase Handler Not Connected");
    co_await RequireStore();
    const auto sale = co_await _handler.Buy(buyRequest);
    Trace(u"Market purchase returned success={0}", sale.IsSuccess);
    Require(sale.IsSuccess, BuyFailed);
    const auto finish = co_await Deliver(buyRequest, sale);
    Trace(u"Buy finished status={0} coinsAfter={1}", finish.PurchaseStatus, finish.CoinAfter);
    co_return finish;
  } catch (const std::exception& failure) {
    Trace(u"Buy failed sku={0}: {1}", buyRequest.Sku, failure.what());
    const bool hasStore = _handlerStatus == PurchaseHandlerStatus::Connected;
    co_return {hasStore ? PurchaseStatus::Fail : PurchaseStatus::MarketNotConnected};
  }
}

Task<bool> PurchaseManager::HasPendingPurchases() {
  const auto turn = co_await BeginOperation();
  Trace(u"Pending-purchase check started");
  co_return !(co_await GetPendingPurchases()).empty();
}

Task<std::vector<PurchaseFinishModel>> PurchaseManager::ConsumePendingPurchases(
    GetPendingPurchasesRequestModel request) {
  const auto turn = co_await BeginOperation();
  Trace(u"Recovery started");
  std::vector<PurchaseFinishModel> completed;
  for (const BuyResponseModel& sale : co_await GetPendingPurchases()) {
    Trace(u"Recovery processing sku={0}", sale.Sku);
    // Each sale has its own try, so a failure does not end the loop: of three sales, the second
    // with an unknown sku, the first and third can still be completed and come back in that order.
    try {
      const auto* package = core::Extensions::FindBy(request.CoinPackages, sale.Sku, &records::StoreItemDto::Sku);
      Require(package != nullptr, "The shop has no such package");
      completed.push_back(co_await Deliver({sale.Sku, request.UserId, request.LoginToken, package->Id}, sale));
    } catch (const std::exception& failure) {
      Trace(u"Recovery failed: {0}", failure.what());
    }
  }
  Trace(u"Recovery finished count={0}", completed.size());
  co_return completed;
}

Task<std::vector<BuyResponseModel>> PurchaseManager::GetPendingPurchases() {
  try {
    co_await RequireStore();
    const auto pending = co_await _handler.GetPendingPurchases();
    Trace(u"Pending-purchase query finished count={0}", pending ? FormatArg(pending->size()) : FormatArg());
    if (pending) co_return *pending;
  } catch (const std::exception& failure) {
    Trace(u"Pending-purchase query failed: {0}", failure.what());
  }
  // A failed query and a missing list both come out as an empty one, so HasPendingPurchases
  // answers false for them too.
  co_return {};
}

Task<PurchaseFinishModel> PurchaseManager::Deliver(BuyRequestModel order, BuyResponseModel sale) {
  const auto verdict = co_await Verify({.UserId = order.UserId,
                                        .LoginToken = order.LoginToken,
                                        .PaymentId = sale.PaymentId,
                                        .PackageId = order.PackageId,
                                        .Sku = order.Sku,
                                        .Token = sale.Token,
                                        .Meta = sale.Meta});
  Require(verdict.IsSuccess, BuyFailed);
  // Must not come before the server's yes, as the recovery finds only sales not yet consumed. If
  // this step fails, the next recovery verifies the sale again; the handler's Verify takes a
  // receipt credited before as a success, so the sale gets as far as this step once more.
  const auto consumed = co_await Consume({order.UserId, sale.Token, order.Sku});
  Require(consumed.IsSuccess, ConsumeFailed);
  co_return {PurchaseStatus::OK, verdict.CoinsAfter};
}

Task<VerifyResponseModel> PurchaseManager::Verify(VerifyRequestModel request) {
  Trace(u"Verify started sku={0}", request.Sku);
  try {
    co_await RequireStore();
    // Deliver leaves the receipt empty; it is put together here, where the market and the app
    // package are known.
    request.Receipt = {.market = EnumName(_marketType).toLower(),
                       .userId = request.UserId,
                       .appPackage = _market.packageName,
                       .sku = request.Sku,
                       .token = request.Token,
                       .metaData = request.Meta};
    const auto verdict = co_await _handler.Verify(request);
    Trace(u"Verify returned success={0} coinsAfter={1}", verdict.IsSuccess, verdict.CoinsAfter);
    // A refusal is thrown into the catch below, so it comes back like a broken call, as an empty
    // response whose IsSuccess is false. Deliver turns that into a failure again.
    Require(verdict.IsSuccess, "Verify item was not successful");
    co_return verdict;
  } catch (const std::exception& failure) {
    Trace(u"Verify failed sku={0}: {1}", request.Sku, failure.what());
    co_return {};
  }
}

Task<ConsumeResponseModel> PurchaseManager::Consume(ConsumeRequestModel request) {
  Trace(u"Consume started sku={0}", request.Sku);
  try {
    co_await RequireStore();
    const auto answer = co_await _handler.Consume(request);
    Trace(u"Consume returned success={0}", answer.IsSuccess);
    Require(answer.IsSuccess, ConsumeFailed);
    co_return answer;
  } catch (const std::exception& failure) {
    Trace(u"Consume failed sku={0}: {1}", request.Sku, failure.what());
    co_return {};
  }
}

}  // namespace zelmora::shop
