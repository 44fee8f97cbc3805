/*
 * Turns one prize into an icon, with a text where its type has one, and can fly the contents into
 * place. Setup() uses the avatar factory and the wallet, so Init() must have run before it.
 */
#include "ui/rewards/prize_item_view.h"

#include "localization/numbers/number_texts.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr auto FlyInTime = 300ms;

QString TablePicture(const QString& id) {
  const QString picture = u"tables/"_s + id;
  // An id with a slash, or one without a picture of its own, gives the picture of `table_0`.
  return !id.contains(u'/') && Picture::Exists(picture) ? picture : u"tables/table_0"_s;
}

}  // namespace

void PrizeItemView::Init(AvatarFactory& avatarFactory, session::Wallet& wallet) {
  _avatarFactory = &avatarFactory;
  _wallet = &wallet;
}

void PrizeItemView::Setup(const records::PrizeMetaViewModel& prize) {
  using enum records::PrizeMetaTypes;
  // Cleared first because not every type sets both: an avatar has no text and would keep the
  // amount of an earlier prize.
  _iconImage->SetActive(false);
  _textSection->setVisible(false);
  switch (prize.Type) {
    case Coin:
      return ShowAmount(session::CurrencyType::Coin, prize.Data);
    case Trophy:
      return ShowAmount(session::CurrencyType::Trophy, prize.Data);
    case Avatar:
      return ShowIcon(_avatarFactory->GetAvatarByIconId(prize.Data));
    case Table:
      ShowIcon(TablePicture(prize.Icon));
      _textSection->setVisible(true);
      return _prizeText->SetTextByKey(prize.Data);
    // These known types get no entry at all, while a type not listed here only hides its entry.
    case Message:
    case Deck:
    case Equipment:
    case Achivment:
      return Destroy();
    default:
      return SetActive(false);
  }
}

void PrizeItemView::ShowIcon(const QString& picture) {
  _iconImage->SetImage(picture);
  _iconImage->SetActive(true);
}

void PrizeItemView::ShowAmount(session::CurrencyType currency, const QString& amount) {
  ShowIcon(_wallet->GetCurrencyData(currency).icon);
  _prizeText->SetText(u"+"_s + localization::GroupedNumber(amount));
  _textSection->setVisible(true);
}

Task<> PrizeItemView::FlyToZeroOriginPosFrom(QPointF world) {
  // At scale 0 the contents stay unseen through the first 300 ms and the jump to `world`. Offset
  // and scale then run side by side for another 300 ms, so awaiting the scale alone covers both.
  Transform(_contents).SetScale(0);
  co_await Delay(FlyInTime, Token());
  Transform(_contents).SetWorldPosition(world);
  Animate(_contents).OffsetTo({}, FlyInTime);
  co_await Animate(_contents).ScaleTo(1, FlyInTime);
}

}  // namespace zelmora::ui
