/*
 * Creates room buttons from templates and turns a tap into a play request signal, prepared when
 * the button is set up.
 */
#include "menu/rooms/room_entries.h"

#include "core/signals/menu_signals.h"
#include "platform/scene/templates.h"

namespace zelmora::menu {

GameModeSubCategoryItem* GameModeSubCategoryItem::Create(const records::RoomsDTO& room, QQuickItem* parent) {
  auto* item = Instantiate<GameModeSubCategoryItem>(u"RoomListEntry"_s, parent);
  // Setup reads the injected pictures, so Init must have run by now.
  item->Setup(room);
  return item;
}

void GameModeSubCategoryItem::Init(session::ISubCategoryViewData& pictures) {
  _pictures = &pictures;
  // OnPlayClicked is virtual, so this subscription also reaches the override in GameRoomView.
  OnButtonClicked.Subscribe(this, &GameModeSubCategoryItem::OnPlayClicked);
}

void GameModeSubCategoryItem::Setup(const records::RoomsDTO& room) {
  // A category other than Online is requested as single-player.
  const bool isOnline = room.matchCategoryType == records::MatchCategoryType::Online;
  _request = {room.id, isOnline ? core::SessionKind::Online : core::SessionKind::SinglePlayer};
  SetTextByKey(room.name);
  SetPicture(_pictures->PictureOf(room));
}

void GameModeSubCategoryItem::OnPlayClicked() {
  core::SignalManager::Get<core::OnPlayRequestSignal>().Dispatch(_request);
}

GameRoomView* GameRoomView::Create(const records::RoomsDTO& room, QQuickItem* parent) {
  auto* tile = Instantiate<GameRoomView>(u"RoomTile"_s, parent);
  tile->Setup(room);
  return tile;
}

void GameRoomView::OnPlayClicked() {
  // A tap during a waiting celebration is dropped, not kept for later.
  if (!_celebrations->DoesHaveCelebrateDto()) GameModeSubCategoryItem::OnPlayClicked();
}

}  // namespace zelmora::menu
