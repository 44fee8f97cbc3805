#pragma once

#include <array>
#include <variant>

#include "platform/vocabulary.h"
#include "records/level.h"

namespace zelmora::session {

class AnalyticsManager;

enum class CurrencyType { Coin, Chip, Trophy, Xp };
ZELMORA_ENUM(CurrencyType, Coin, Chip, Trophy, Xp);

/// A count, or for `Xp` the player's place on the ladder.
using CurrencyValue = std::variant<int, records::UserLevelViewModel>;

/// One currency and its balance.
struct CurrencyData {
  CurrencyType currencyType{};
  QString icon;
  QString key;
  CurrencyValue Value;
};

/// The player's balances for the run. A change of coins or chips names its reason, which goes to analytics; an empty
/// reason is a silent change, and the only kind that trophies and experience have. It raises no events.
class Wallet {
 public:
  Wallet();
  void Init(AnalyticsManager* analyticsManager);

  /// Throws for a code that names no currency.
  const CurrencyData& GetCurrencyData(CurrencyType type) const {
    return _currencies.at(static_cast<std::size_t>(type));
  }
  const CurrencyData* GetCurrencyData(const QString& key) const;

  /// The count of coins, chips or trophies. Throws for `Xp`.
  int Balance(CurrencyType type) const { return std::get<int>(GetCurrencyData(type).Value); }
  const records::UserLevelViewModel& XpLevel() const;

  /// Throws when the value is not of the currency's kind.
  void SetCurrencyValue(CurrencyType type, CurrencyValue value, const QString& where = {});
  /// A balance may go below zero.
  void AddCurrencyValue(CurrencyType type, int addValue, const QString& where = {});

 private:
  void SendDataToAnalytics(CurrencyType type, const CurrencyValue& previous, const QString& where) const;

  std::array<CurrencyData, 4> _currencies;
  AnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace zelmora::session
