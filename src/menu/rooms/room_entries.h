#pragma once

// A room as a single button, for lists that are too small for the carousel's cards.

#include <QQuickItem>

#include "core/signals/play_request.h"
#include "session/catalogues/sub_category_view_data.h"
#include "shop/celebrations/celebration_handler.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::menu {

/// A room's entry in the list of a game mode: its picture and name. A tap asks to play there.
class GameModeSubCategoryItem : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, picture, Picture)

 public:
  using CustomButton::CustomButton;

  static GameModeSubCategoryItem* Create(const records::RoomsDTO& room, QQuickItem* parent);

 protected:
  void Setup(const records::RoomsDTO& room);
  virtual void OnPlayClicked();

 private:
  void Init(session::ISubCategoryViewData& pictures);

  Injection _injection{this, &GameModeSubCategoryItem::Init};
  const session::ISubCategoryViewData* _pictures = nullptr;
  core::PlayRequest _request;
};

/// A room's tile. It does not start a match while a celebration waits to be shown.
class GameRoomView : public GameModeSubCategoryItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using GameModeSubCategoryItem::GameModeSubCategoryItem;

  static GameRoomView* Create(const records::RoomsDTO& room, QQuickItem* parent);

 private:
  void Init(shop::ICelebrationChecker& celebrations) { _celebrations = &celebrations; }
  void OnPlayClicked() override;

  Injection _injection{this, &GameRoomView::Init};
  const shop::ICelebrationChecker* _celebrations = nullptr;
};

}  // namespace zelmora::menu
