#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "platform/vocabulary.h"

namespace zelmora::records {

enum class IAPGatewayType { bazaar = 0, myket = 1, sibApp = 2, googleplay = 3, gift = 4, zarinpal = 5 };
ZELMORA_ENUM(IAPGatewayType, bazaar, myket, sibApp, googleplay, gift, zarinpal);

enum class PaymentStatus { Valid = 0, Invalid = 1, Pending = 2, Consumed = 3 };
ZELMORA_ENUM(PaymentStatus, Valid, Invalid, Pending, Consumed);

enum class Gateway { zarinpal = 0 };
ZELMORA_ENUM(Gateway, zarinpal);

/// The store's proof of a purchase.
struct PurchaseReceipt {
  QString market;
  QString userId;
  QString appPackage;
  QString sku;
  QString token;
  JsonValue metaData;
  int toman = 0;
  int cents = 0;
};
ZELMORA_RECORD(PurchaseReceipt, market, userId, appPackage, sku, token, metaData, toman, cents);

/// A store purchase for the server to verify and credit.
struct IAPBuyRequest {
  QString UserId;
  int PackageId = 0;
  records::IAPGatewayType IAPGatewayType{};
  std::optional<PurchaseReceipt> Receipt;
};
ZELMORA_RECORD(IAPBuyRequest, UserId, PackageId, IAPGatewayType, Receipt);

/// The answer to a purchase, in the store or with coins or chips.
struct PurchaseResult {
  bool IsSuccess = false;
  bool IsConsume = false;
  bool IsVerify = false;
  QString Message;  ///< A localization key, on failure.
  int CoinsBefor = 0;
  int CoinsAfter = 0;
  int ChipsBefor = 0;
  int ChipsAfter = 0;
  std::vector<int> OwnedItems;
};
ZELMORA_RECORD(PurchaseResult, IsSuccess, IsConsume, IsVerify, Message, CoinsBefor, CoinsAfter, ChipsBefor, ChipsAfter,
               OwnedItems);

/// Coins to pay and chips to receive.
struct ConversionRequest {
  int Coin = 0;
  int Chip = 0;
};
ZELMORA_RECORD(ConversionRequest, Coin, Chip);

/// The balances around a conversion of coins into chips.
struct ConversionResponse {
  int CoinBefore = 0;
  int CoinAfter = 0;
  int ChipBefore = 0;
  int ChipAfter = 0;
  bool IsSuccess = false;
};
ZELMORA_RECORD(ConversionResponse, CoinBefore, CoinAfter, ChipBefore, ChipAfter, IsSuccess);

/// One payment through a web gateway.
struct Payment {
  QString paymentId;
  QString paymentUrl;
  QString app;
  QString sku;
  QString token;
  PaymentStatus state{};
};
ZELMORA_RECORD(Payment, paymentId, paymentUrl, app, sku, token, state);

/// Asks the game center for a web payment.
struct PaymentRequestParams {
  QString userId;
  QString loginToken;
  QString gateway;
  QString appPackage;
  QString sku;
  QString callbackUrl;
};
ZELMORA_RECORD(PaymentRequestParams, userId, loginToken, gateway, appPackage, sku, callbackUrl);

/// The outcome of asking for a web payment.
struct PaymentVM {
  bool IsSuccess = false;
  QString Message;
  std::optional<Payment> PaymentInfo;
};
ZELMORA_RECORD(PaymentVM, IsSuccess, Message, PaymentInfo);

/// Asks for the web payments that are not yet credited.
struct GetPendingPaymentsParams {
  QString userId;
  QString loginToken;
  QString app;
};
ZELMORA_RECORD(GetPendingPaymentsParams, userId, loginToken, app);

/// A web payment for the server to verify and credit.
struct VerifyConsumRequestParams {
  QString userId;
  QString loginToken;
  QString paymentId;
  QString gateway;
  QString appPackage;
  QString sku;
};
ZELMORA_RECORD(VerifyConsumRequestParams, userId, loginToken, paymentId, gateway, appPackage, sku);

/// The answer to crediting a web payment.
struct ConsumVM {
  bool IsSuccess = false;
  QString Message;
  int CoinBefor = 0;
  int CoinAfter = 0;
  std::optional<Payment> PaymentInfo;
};
ZELMORA_RECORD(ConsumVM, IsSuccess, Message, CoinBefor, CoinAfter, PaymentInfo);

}  // namespace zelmora::records
