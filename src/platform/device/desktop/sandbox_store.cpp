/*
 * Plays the part of a store whose purchases live in one JSON file. Each request starts a task that
 * records the call, waits a moment and answers through an event, so callers get their result from
 * the events and not from a return value. The file is read afresh whenever the purchases are
 * needed, and no copy is held in memory. Connect has to succeed before the other requests are
 * served.
 */
#include "platform/device/desktop/sandbox_store.h"

#include <algorithm>

#include <QCoreApplication>

#include "platform/device/desktop/device_sheet.h"
#include "platform/json/json.h"
#include "platform/random/random.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

constexpr auto StoreAnswerTime = 200ms;
const QString PurchasesFile = u"sandbox-purchases.json"_s;
/// Thousands of unconsumed purchases; a sandbox never holds more than a few.
constexpr qsizetype LargestPurchasesBytes = 1 << 20;
const QString StoreUnavailable = u"The store is not available"_s;

}  // namespace

// A missing file, one that does not parse and one reported as damaged all count as no purchases.
std::vector<StorePurchase> SandboxStore::Unconsumed() const {
  try {
    return TryFromJson<std::vector<StorePurchase>>(_folder.Read(PurchasesFile, LargestPurchasesBytes).value_or("[]"))
        .value_or(std::vector<StorePurchase>());
  } catch (const DamagedFileError&) {
    return {};
  }
}

bool SandboxStore::Keep(const std::vector<StorePurchase>& purchases) const {
  return _folder.Write(PurchasesFile, ToJson(purchases), FileAccess::OwnerOnly);
}

std::optional<StorePurchase> SandboxStore::Pay(const QString& productId, const QString& developerPayload) {
  // Whole milliseconds, because the count below is stored as the purchase time.
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Current().UtcNow());
  StorePurchase purchase{.PackageName = QCoreApplication::applicationName(),
                         .OrderId = SecureRandom::Guid(),
                         .ProductId = productId,
                         .DeveloperPayload = developerPayload,
                         .Type = u"inapp"_s,
                         .PurchaseTime = now.time_since_epoch().count(),
                         .PurchaseToken = SecureRandom::Guid(),
                         .Signature = u"sandbox"_s};
  // Filled in last, since it is the text of all the other fields; it is made while this field
  // itself is still empty.
  purchase.OriginalJson = ToJsonText(purchase);
  auto purchases = Unconsumed();
  purchases.push_back(purchase);
  // The purchase is handed out only once the whole list has been written, so a failed write gives
  // none.
  return Keep(purchases) ? std::optional(purchase) : std::nullopt;
}

void SandboxStore::Disconnect() {
  _log.Record(DeviceService::Billing, u"disconnect"_s);
  _connected = false;
}

Task<bool> SandboxStore::Receive(QString call) {
  // The switch is read when the call arrives but the connection after the pause, so a Disconnect
  // within those 200 ms turns the answer into a refusal.
  const bool inOrder = _log.Record(DeviceService::Billing, call);
  co_await Delay(StoreAnswerTime);
  co_return inOrder&& _connected;
}

Task<> SandboxStore::AnswerConnect(QString publicKey) {
  // Set ahead of Receive, which answers with this very flag. An empty key leaves it false, so the
  // connection is refused after the usual pause.
  _connected = !publicKey.isEmpty();
  if (co_await Receive(u"connect"_s)) co_return BillingSupported.Dispatch();
  _connected = false;
  BillingNotSupported.Dispatch(StoreUnavailable);
}

Task<> SandboxStore::AnswerPurchase(QString productId, QString developerPayload) {
  if (!co_await Receive(u"purchase "_s + productId)) co_return PurchaseFailed.Dispatch(StoreUnavailable);
  // Checked before the sheet opens: a product has to be consumed before it can be bought again.
  if (std::ranges::count(Unconsumed(), productId, &StorePurchase::ProductId) > 0) {
    co_return PurchaseFailed.Dispatch(u"The product is already owned"_s);
  }
  const auto described = _descriptions.find(productId);
  const bool confirmed = co_await DeviceSheet::Ask(u"SandboxPurchaseSheet"_s,
                                                   described == _descriptions.end() ? productId : described->second);
  // Paid and stored before the second pause, so a run that ends during it still leaves the
  // purchase in the file for a later query to report.
  const auto purchase = confirmed ? Pay(productId, developerPayload) : std::nullopt;
  co_await Delay(StoreAnswerTime);
  if (purchase) co_return PurchaseSucceeded.Dispatch(*purchase);
  PurchaseFailed.Dispatch(confirmed ? u"The purchase could not be stored"_s : u"The purchase was cancelled"_s);
}

Task<> SandboxStore::AnswerConsume(QString productId) {
  // The call is recorded and the pause kept even when consuming is set to fail, because Receive
  // runs first.
  if (!co_await Receive(u"consume "_s + productId) || _consumeFails) co_return ConsumeFailed.Dispatch(StoreUnavailable);
  auto purchases = Unconsumed();
  const auto found = std::ranges::find(purchases, productId, &StorePurchase::ProductId);
  if (found == purchases.end()) co_return ConsumeFailed.Dispatch(u"The product is not owned"_s);
  // Copied out, since erasing the element ends its life in the list while the event still needs
  // it.
  const StorePurchase consumed = *found;
  purchases.erase(found);
  if (!Keep(purchases)) co_return ConsumeFailed.Dispatch(StoreUnavailable);
  // Announced after the shortened list is stored, so a listener that queries at once no longer
  // finds this entry.
  ConsumeSucceeded.Dispatch(consumed);
}

Task<> SandboxStore::AnswerQuery() {
  if (co_await Receive(u"query"_s)) co_return QuerySucceeded.Dispatch(Unconsumed());
  QueryFailed.Dispatch(StoreUnavailable);
}

}  // namespace zelmora::platform
