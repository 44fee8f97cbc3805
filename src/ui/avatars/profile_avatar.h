#pragma once

#include <functional>

#include "ui/widgets/custom_image.h"
#include "ui/widgets/purchasable_button.h"

namespace zelmora::ui {

/// What an avatar's tile offers.
struct AvatarInfo {
  QQuickItem* Parent = nullptr;
  int AvatarId = 0;
  bool IsOwned = false;
  QString Sprite;
  std::function<void(int avatarId)> OnClick;
  /// 0 is free.
  int Price = 0;
  int MinLevel = 0;
  int MinTrophy = 0;
  records::BuyableCurrencyType CurrencyType{};
};

/// A tile of the avatar shop, locked until the player has its level and trophies. Its template is `AvatarTile`.
class ProfileAvatar : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, avatarImage)
  ZELMORA_REFERENCE(zelmora::ui::PurchasableButton, purchasableButton)
  ZELMORA_REFERENCE(QQuickItem, lockObject)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, unlockLevelText)

 public:
  /// A new tile under `info.Parent`. The wallet outlives it.
  static ProfileAvatar* Creat(AvatarInfo info, const session::Wallet& wallet);

  [[nodiscard]] int AvatarId() const { return _info.AvatarId; }
  void SetAvatar(int id, const QString& picture);
  /// Shows the avatar as owned, and as the one in use when `selected`.
  void SelectAvatar(bool selected);
  /// What a tap does: nothing while locked.
  void Select();
  [[nodiscard]] int GetLevel() const;
  [[nodiscard]] bool IsUnlocked() const;
  void CheckForLock();

 protected:
  void OnEnable() override;
  void OnClicked() override;

 private:
  AvatarInfo _info;
  const session::Wallet* _wallet = nullptr;
};

}  // namespace zelmora::ui
