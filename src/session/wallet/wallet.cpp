/*
 * Keeps four balances in an array indexed by currency type. Changes go through SetCurrencyValue,
 * which checks the kind, swaps the value and, when a reason is given, passes the old and new
 * amounts to analytics.
 */
#include "session/wallet/wallet.h"

#include <limits>
#include <stdexcept>

#include "core/util/extensions.h"
#include "session/analytics/analytics_manager.h"

namespace zelmora::session {

// The entries must stand in the order of CurrencyType, because lookups use its number as the
// index. The initial value also fixes the kind that a currency accepts from then on.
Wallet::Wallet()
    : _currencies{{{CurrencyType::Coin, u"common/coin"_s, u"Coin"_s, 0},
                   {CurrencyType::Chip, u"common/chip"_s, u"Chip"_s, 0},
                   {CurrencyType::Trophy, u"common/trophy"_s, u"Trophy"_s, 0},
                   {CurrencyType::Xp, u"common/xp"_s, u"Xp"_s, records::UserLevelViewModel()}}} {}

void Wallet::Init(AnalyticsManager* analyticsManager) {
  _analyticsManager = analyticsManager;
}

const CurrencyData* Wallet::GetCurrencyData(const QString& key) const {
  return core::Extensions::FindBy(_currencies, key, &CurrencyData::key);
}

const records::UserLevelViewModel& Wallet::XpLevel() const {
  return std::get<records::UserLevelViewModel>(GetCurrencyData(CurrencyType::Xp).Value);
}

void Wallet::SetCurrencyValue(CurrencyType type, CurrencyValue value, const QString& where) {
  CurrencyValue& balance = _currencies.at(static_cast<std::size_t>(type)).Value;
  // Checked before the write, so a plain number for Xp throws and leaves the level untouched.
  if (value.index() != balance.index()) throw std::invalid_argument("The value is not of the currency's kind.");
  const CurrencyValue previous = std::exchange(balance, std::move(value));
  if (!where.isEmpty()) SendDataToAnalytics(type, previous, where);
}

void Wallet::AddCurrencyValue(CurrencyType type, int addValue, const QString& where) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and held at the limits of int: 2,147,483,647 plus 1 stays
  // 2,147,483,647.
  const auto sum = std::clamp<qint64>(qint64{Balance(type)} + addValue, Limits::min(), Limits::max());
  SetCurrencyValue(type, static_cast<int>(sum), where);
}

void Wallet::SendDataToAnalytics(CurrencyType type, const CurrencyValue& previous, const QString& where) const {
  if (type != CurrencyType::Coin && type != CurrencyType::Chip) {
    throw std::out_of_range("type: only coins and chips are reported.");
  }
  // Without an analytics manager the balance still changes; only the report is dropped.
  if (!_analyticsManager) return;
  _analyticsManager->ResourceChanged(EnumName(type), std::get<int>(previous), Balance(type), where, u"id"_s);
}

}  // namespace zelmora::session
