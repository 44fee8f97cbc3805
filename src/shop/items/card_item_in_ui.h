#pragma once

#include "records/catalog.h"
#include "shop/items/cards_shuffler.h"
#include "ui/widgets/custom_image.h"
#include "ui/widgets/purchasable_button.h"

namespace zelmora::shop {

struct CardItemInUIData {
  records::PackageDto Data;
  QString Sprite;
  CardShufflerModel Preview;
  bool IsOwned = false;
};

/// One card pack of the shop, locked until the player has its level and trophies. Its template is `CardPackTile`.
class CardItemInUI : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, packImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, nameText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, lockText)
  ZELMORA_REFERENCE(zelmora::ui::PurchasableButton, purchasableButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, previewButton)
  ZELMORA_REFERENCE(zelmora::shop::CardsShuffler, shuffler)
  ZELMORA_PROPERTY(bool, locked, Locked, false)

 public:
  Event<> Selected;
  Event<> PreviewRequested;

  void Fill(const CardItemInUIData& data);
  [[nodiscard]] int ID() const { return _package.id; }
  /// Shows the pack as owned, and as the one in use when `selected`.
  void SelectCard(bool selected);
  void SetPreviewPlaying(bool playing) { playing ? _shuffler->Shuffle() : _shuffler->Reset(); }

 private:
  void Init(session::Wallet& wallet);
  void OnEnable() override { CheckForLock(); }
  void CheckForLock();

  Injection _injection{this, &CardItemInUI::Init};
  session::Wallet* _wallet = nullptr;
  records::PackageDto _package;
};

}  // namespace zelmora::shop
