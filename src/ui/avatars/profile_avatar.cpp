/*
 * Builds shop tiles and keeps their lock in step with the wallet. A tap on the tile or on its
 * button ends in `Select`, which tests the lock again before calling the owner's callback.
 */
#include "ui/avatars/profile_avatar.h"

#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/scene/templates.h"
#include "platform/text/numbers.h"

namespace zelmora::ui {

ProfileAvatar* ProfileAvatar::Creat(AvatarInfo info, const session::Wallet& wallet) {
  auto* tile = Instantiate<ProfileAvatar>(u"AvatarTile"_s, info.Parent);
  tile->_wallet = &wallet;
  tile->SetAvatar(info.AvatarId, info.Sprite);
  const bool priced = info.Price != 0;
  PurchasableButton& button = *tile->_purchasableButton;
  // The number font is used only when a price is to be shown, so owned and free avatars get the
  // main one.
  button.GetText()->SetLocalizationFontStyle(priced && !info.IsOwned ? u"Numbers"_s : u"Main"_s);
  button.Init({.Price = priced ? localization::GroupedNumber(info.Price) : QString(),
               .BuyableBase = priced,
               .CurrencyType = info.CurrencyType,
               .IsOwned = info.IsOwned},
              wallet);
  button.OnButtonClicked.Subscribe(tile, &ProfileAvatar::Select);
  // Moved only after the button has read its fields, and before the lock check, which needs the
  // minimums stored here.
  tile->_info = std::move(info);
  tile->CheckForLock();
  return tile;
}

void ProfileAvatar::SetAvatar(int id, const QString& picture) {
  setObjectName(u"Avatar%1"_s.arg(id));
  _info.AvatarId = id;
  _avatarImage->SetImage(picture);
}

void ProfileAvatar::SelectAvatar(bool selected) {
  _purchasableButton->GetText()->SetLocalizationFontStyle(u"Main"_s);
  _purchasableButton->Init({.IsOwned = true, .IsEquipped = selected}, *_wallet);
}

void ProfileAvatar::Select() {
  if (IsUnlocked() && _info.OnClick) _info.OnClick(_info.AvatarId);
}

int ProfileAvatar::GetLevel() const {
  // A level title that is not a number counts as level 0, which keeps any avatar with a higher
  // minimum locked.
  return ParseInt(_wallet->XpLevel().LevelTitle).value_or(0);
}

bool ProfileAvatar::IsUnlocked() const {
  // Both minimums must be met, and reaching one exactly is enough.
  return GetLevel() >= _info.MinLevel && _wallet->Balance(session::CurrencyType::Trophy) >= _info.MinTrophy;
}

void ProfileAvatar::CheckForLock() {
  const bool unlocked = IsUnlocked();
  _lockObject->setVisible(!unlocked);
  _purchasableButton->SetActive(unlocked);
  _unlockLevelText->SetTextWithValueByKey(localization::LocalizationKeys::Page_Shop_AvatarTab::LockedText,
                                          _info.MinLevel);
}

void ProfileAvatar::OnEnable() {
  // The wallet is still null if the tile is enabled before `Creat` has set it.
  if (_wallet) CheckForLock();
}

void ProfileAvatar::OnClicked() {
  Select();
  CustomButton::OnClicked();
}

}  // namespace zelmora::ui
