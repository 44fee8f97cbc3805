#include "social/friends/pwf_friend_item.h"

#include "localization/numbers/number_texts.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::social {

void PwfFriendItem::UpdateView(const FriendViewModel& model) {
  _userId = model.UserId;
  _avatarView->Init(model.AvatarId, model.Name, model.XpLevel,
                    session::TrophyLevelConfigHandler::GetLeagueIndexBaseOnTrophy(model.Trophy));
  if (!model.AvatarId) _avatarView->ResetAvatar();
  _trophyText->SetText(localization::GroupedNumber(model.Trophy));
}

void PwfFriendItemInList::componentComplete() {
  PwfFriendItem::componentComplete();
  _toggle->OnButtonClicked.Subscribe(this, [this] { OnToggled.Dispatch(); });
}

void PwfFriendItemInSearch::Awake() {
  _addButton->OnButtonClicked.Subscribe(this, [this] { OnAddRequest.Dispatch(UserId()); });
}

void PwfFriendItemInSearch::UpdateView(const FriendViewModel& model) {
  PwfFriendItem::UpdateView(model);
  SetAlreadyAdded(model.IsAlreadyFriend);
}

}  // namespace zelmora::social
