/*
 * Carries the data of a purchase between the shop, the purchase manager and the store's handler. A
 * BuyRequestModel leads to the store's BuyResponseModel, whose token goes into the verify and
 * consume requests, and a PurchaseFinishModel tells the outcome. The responses start out as
 * failures, so a step that breaks off can return an empty one.
 */
#pragma once

#include <vector>

#include "records/catalog.h"
#include "records/purchase.h"

namespace zelmora::shop {

enum class PurchaseStatus { OK, Fail, MarketNotConnected };
ZELMORA_ENUM(PurchaseStatus, OK, Fail, MarketNotConnected);

enum class PurchaseHandlerStatus { Connected, NoAppInstalled };
ZELMORA_ENUM(PurchaseHandlerStatus, Connected, NoAppInstalled);

struct PurchaseHandlerInitPayload {
  bool IsSuccess = false;
  PurchaseHandlerStatus Status{};
};

struct BuyRequestModel {
  QString Sku;
  QString UserId;
  QString LoginToken;
  int PackageId = 0;
};

/// What the store has sold.
struct BuyResponseModel {
  bool IsSuccess = false;
  QString Sku;
  QString Token;
  QString PaymentId;
  JsonValue Meta;  ///< The store's whole record.
};

struct VerifyRequestModel {
  QString UserId;
  QString LoginToken;
  QString PaymentId;
  int PackageId = 0;
  records::PurchaseReceipt Receipt;
  QString Sku;
  QString Token;
  JsonValue Meta;
};

struct VerifyResponseModel {
  bool IsSuccess = false;
  int CoinsBefore = 0;
  int CoinsAfter = 0;
};

struct ConsumeRequestModel {
  QString UserId;
  QString Token;
  QString Sku;
};

struct ConsumeResponseModel {
  bool IsSuccess = false;
};

struct GetPendingPurchasesRequestModel {
  QString UserId;
  QString LoginToken;
  std::vector<records::StoreItemDto> CoinPackages;
};

/// How a purchase ended.
struct PurchaseFinishModel {
  [[nodiscard]] bool IsSuccess() const { return PurchaseStatus == shop::PurchaseStatus::OK; }

  // The default is OK, the first value, so a failure has to be named: {PurchaseStatus::Fail} is
  // one, {} is not.
  shop::PurchaseStatus PurchaseStatus{};
  /// The balance that the server reported; 0 after a failure.
  int CoinAfter = 0;
};

}  // namespace zelmora::shop
