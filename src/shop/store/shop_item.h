#pragma once

#include "platform/tween/tween.h"
#include "records/catalog.h"
#include "session/catalogues/picture_catalogues.h"
#include "ui/widgets/custom_image.h"
#include "ui/widgets/purchasable_button.h"

namespace zelmora::shop {

/// The picture of a coin package; a plain coin for an icon that the game does not have.
[[nodiscard]] QString PackageIcon(const session::IShopItemsIconContainer& icons, std::optional<int> iconId);

/// The badge that shows a promotion's extra coins.
class AdditionalCoinPromotion : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, amountText)

 public:
  void Initialize(const QString& amount) { _amountText->SetText(amount); }
};

/// The badge of an offer for the first purchase, on which the title and the extra coins take turns.
class FirstTimeOfferBadge : public AdditionalCoinPromotion {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, titleText)
  ZELMORA_REFERENCE(QQuickItem, coinHolder)

 public:
  /// From now on they take turns whenever the badge is in view.
  void Animate();

 private:
  void OnEnable() override;
  void OnDisable() override { _turns.Kill(); }

  bool _animated = false;
  Tween _turns;
};

/// One coin package. Its template is `CoinPackageTile`.
class ShopItem : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, iconImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, rewardText)
  ZELMORA_REFERENCE(zelmora::ui::PurchasableButton, buyButton)
  ZELMORA_REFERENCE(zelmora::shop::FirstTimeOfferBadge, firstTimeOfferBadge)
  ZELMORA_REFERENCE(zelmora::shop::AdditionalCoinPromotion, additionalCoinPromotion)

 public:
  using ClickAction = std::function<void(const records::StoreItemDto&)>;

  /// May be called again, to refresh the item.
  void Initialize(const QString& icon, records::StoreItemDto itemDto, ClickAction onClick,
                  const session::Wallet& wallet);
  [[nodiscard]] const records::StoreItemDto& ItemDto() const { return _itemDto; }
  void PlayIntroAnimation() { _firstTimeOfferBadge->Animate(); }

 private:
  void Awake() override;
  void SetItemPromotion();
  void Click();

  records::StoreItemDto _itemDto;
  ClickAction _clicked;
};

}  // namespace zelmora::shop
