#pragma once

#include <QColor>

#include "localization/numbers/number_texts.h"
#include "platform/input/pointer_area.h"
#include "platform/scene/component.h"
#include "platform/scene/properties.h"
#include "platform/tween/tween.h"
#include "session/catalogues/card_catalogues.h"

namespace zelmora::shop {

/// One face of a daily card. Hiding one face and showing the other turns the card over.
class DailyRewardCardItemView_Base : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Task<> Show(TweenTime duration);
  Task<> Hide(TweenTime duration);
  void SetActivation(bool active);

 private:
  bool _showing = false;
};

/// The back, which trembles while it is shown.
class DailyRewardCardItemBackView : public DailyRewardCardItemView_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, shakenRect)
  ZELMORA_REFERENCE(QQuickItem, floatingRect)

 public:
  void IdleVibration();
  void StopVibration();

 private:
  void OnEnable() override { IdleVibration(); }
  void OnDisable() override { StopVibration(); }
};

/// The face: a suit and its prize.
class DailyRewardCardItemFrontView : public DailyRewardCardItemView_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, suitImage, SuitImage)
  ZELMORA_PROPERTY(QColor, textColor, TextColor, Qt::black)
  ZELMORA_PROPERTY(QString, rewardText, RewardText)

 public:
  void SetCardSuit(records::DailySuit suit);
  void SetSuitReward(int reward) { SetRewardText(u"+"_s + localization::GroupedNumber(reward)); }

 private:
  void Init(session::ICardsSuitContainer& suits) { _cardsSuitContainer = &suits; }

  Injection _injection{this, &DailyRewardCardItemFrontView::Init};
  const session::ICardsSuitContainer* _cardsSuitContainer = nullptr;
};

/// A card of the daily reward, which can be turned once. Its template is `DailyCard`.
class DailyRewardCardItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::DailyRewardCardItemFrontView, frontView)
  ZELMORA_REFERENCE(zelmora::shop::DailyRewardCardItemBackView, backView)
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, pointerArea)
  /// The face shows its coins. A winner that lies under the next one in the collected fan shows its suit alone.
  ZELMORA_PROPERTY(bool, figureShown, FigureShown, true)

 public:
  enum class CardItemView { Front, Back };

  Event<DailyRewardCardItem*> OnClicked;

  [[nodiscard]] CardItemView View() const { return _view; }
  [[nodiscard]] records::DailySuit Suit() const { return _suit; }
  [[nodiscard]] int Reward() const { return _reward; }

  Task<> ShowBackView(bool withAnimation);
  Task<> ShowFrontView(bool withAnimation, records::DailySuit suit, int prize);
  /// The card leaps, and then sets off for a world position, growing on the way.
  Task<> CollectAct(QPointF collectPoint, TweenTime duration, TweenTime delay);
  /// A card that cannot be tapped is dimmed.
  void SetClickable(bool clickable);

 private:
  void Awake() override;
  Task<> TurnOver(DailyRewardCardItemView_Base* from, DailyRewardCardItemView_Base* to, bool withAnimation);

  CardItemView _view = CardItemView::Front;
  records::DailySuit _suit{};
  int _reward = 0;
  bool _hasClicked = false;
  bool _canClick = true;
};

}  // namespace zelmora::shop
