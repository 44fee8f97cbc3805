#pragma once

#include <map>

#include "platform/async/task.h"
#include "platform/device/commerce_services.h"
#include "platform/device/desktop/device_log.h"
#include "platform/storage/data_folder.h"

namespace zelmora::platform {

/// A store that takes no money. It asks with the sheet `SandboxPurchaseSheet`, and keeps what was bought in the data
/// folder until it is consumed. It is absent when it is given no key or is out of order.
class SandboxStore final : public IBillingService, public Owner {
 public:
  SandboxStore(DeviceLog& log, const DataFolder& folder) : _log(log), _folder(folder) {}

  /// What is paid for and not consumed, oldest first.
  [[nodiscard]] std::vector<StorePurchase> Unconsumed() const;
  /// Books a payment. None when it cannot be kept.
  std::optional<StorePurchase> Pay(const QString& productId, const QString& developerPayload = {});
  void SetConsumeFailing(bool failing) { _consumeFails = failing; }

  void Connect(const QString& publicKey) override { AnswerConnect(publicKey); }
  void Purchase(const QString& productId, const QString& developerPayload) override {
    AnswerPurchase(productId, developerPayload);
  }
  void Consume(const QString& productId) override { AnswerConsume(productId); }
  void DescribeProduct(const QString& productId, const QString& title, const QString& price) override {
    _descriptions.insert_or_assign(productId, title + u"\n"_s + price);
  }
  void QueryPurchases() override { AnswerQuery(); }
  void Disconnect() override;

 private:
  Task<> AnswerConnect(QString publicKey);
  Task<> AnswerPurchase(QString productId, QString developerPayload);
  Task<> AnswerConsume(QString productId);
  Task<> AnswerQuery();
  /// Records the call, lets a moment pass as a real store would, and tells whether it can be served.
  Task<bool> Receive(QString call);
  [[nodiscard]] bool Keep(const std::vector<StorePurchase>& purchases) const;

  DeviceLog& _log;
  const DataFolder& _folder;
  bool _connected = false;
  bool _consumeFails = false;
  /// What the sheet shows of each product; a product that nobody described shows its id.
  std::map<QString, QString> _descriptions;
};

}  // namespace zelmora::platform
