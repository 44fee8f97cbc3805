/*
 * Puts a currency's icon on the parent picture; the cast needs Currency and CurrencyType in the
 * same order.
 */
#include "session/wallet/wallet_sprite_setter.h"

#include "platform/art/picture.h"

namespace zelmora::session {

void WalletSpriteSetter::Awake() {
  if (auto* picture = qobject_cast<Picture*>(parentItem())) {
    picture->SetSource(_wallet->GetCurrencyData(static_cast<CurrencyType>(_currencyType)).icon);
  }
}

}  // namespace zelmora::session
