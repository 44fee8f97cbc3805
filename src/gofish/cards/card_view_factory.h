#pragma once

#include <QString>

#include "gofish/cards/board_card_view.h"
#include "gofish/cards/hand_card_view.h"

namespace zelmora::gofish {

/// Makes the cards of the table.
class ICardViewFactory {
 public:
  virtual ~ICardViewFactory() = default;

  /// A new card under `parent`, whose services come from the nearest component above it. The caller places it.
  virtual BoardCardView* CreateBoardCardView(QQuickItem* parent) = 0;
  virtual HandCardView* CreateHandCardView(QQuickItem* parent) = 0;

 protected:
  ICardViewFactory() = default;
  ICardViewFactory(const ICardViewFactory&) = default;
  ICardViewFactory& operator=(const ICardViewFactory&) = default;
};

/// Makes the cards from two templates, one for the pile and one for the hands.
class CardViewFactory : public ICardViewFactory {
 public:
  explicit CardViewFactory(QString boardCardTemplate = u"PondCard"_s, QString handCardTemplate = u"HeldCard"_s)
      : _boardCardTemplate(std::move(boardCardTemplate)), _handCardTemplate(std::move(handCardTemplate)) {}

  BoardCardView* CreateBoardCardView(QQuickItem* parent) override;
  HandCardView* CreateHandCardView(QQuickItem* parent) override;

 private:
  QString _boardCardTemplate;
  QString _handCardTemplate;
};

}  // namespace zelmora::gofish
