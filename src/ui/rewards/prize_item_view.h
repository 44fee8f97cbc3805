#pragma once

#include "records/level.h"
#include "session/wallet/wallet.h"
#include "ui/avatars/avatar_factory.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::ui {

/// One entry of a list of prizes. Its template is `PrizeItem`.
class PrizeItemView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, contents)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, iconImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, prizeText)
  ZELMORA_REFERENCE(QQuickItem, textSection)

 public:
  /// The entry of a prize that cannot be shown destroys or hides itself, so hold it by `Ref`.
  void Setup(const records::PrizeMetaViewModel& prize);
  /// After a moment the contents grow out of a world position into their place.
  Task<> FlyToZeroOriginPosFrom(QPointF world);

 private:
  void Init(AvatarFactory& avatarFactory, session::Wallet& wallet);
  void ShowIcon(const QString& picture);
  void ShowAmount(session::CurrencyType currency, const QString& amount);

  Injection _injection{this, &PrizeItemView::Init};
  const AvatarFactory* _avatarFactory = nullptr;
  const session::Wallet* _wallet = nullptr;
};

}  // namespace zelmora::ui
