#pragma once

#include "core/behaviour/common_behaviour.h"
#include "session/wallet/wallet.h"

namespace zelmora::session {

/// Gives the picture that it lies in the icon of a currency. In any other item it does nothing.
///
///     Picture { WalletSpriteSetter { currencyType: WalletSpriteSetter.Chip } }
class WalletSpriteSetter : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Currency currencyType MEMBER _currencyType REQUIRED)

 public:
  /// `CurrencyType`, as a template names it.
  enum Currency { Coin, Chip, Trophy, Xp };
  Q_ENUM(Currency)

  void Init(Wallet& wallet) { _wallet = &wallet; }

 private:
  void Awake() override;

  Injection _injection{this, &WalletSpriteSetter::Init};
  Wallet* _wallet = nullptr;
  Currency _currencyType = Coin;
};

}  // namespace zelmora::session
