/*
 * Fills a seat's bubble with a player's trophies and level, fades it in and out, and sends the
 * friend request. Init wires both buttons and the global press; Setup then gives the bubble its
 * player, whose id Show and the request read. Both fades go through SetBubbleActive, which also
 * sets the flag that the press handler checks.
 */
#include "hokm/table/chat/add_to_friend_bubble.h"

#include "platform/input/pointer.h"
#include "platform/tween/animate.h"
#include "records/basic_user_info.h"
#include "table/card/player_card_info_dialog.h"

namespace zelmora::hokm {
namespace {

constexpr auto FriendBubbleFadeTime = 300ms;

}  // namespace

void AddFriendButton::SetState(bool isFriend) {
  SetTextByKey(table::FriendshipKey(isFriend));
  SetInteractable(!isFriend);
}

void AddToFriendBubble::Init(backend::ClientApiService& api) {
  _api = &api;
  _openButton->OnButtonClicked.Subscribe(this, &AddToFriendBubble::Show);
  _addFriendButton->OnButtonClicked.Subscribe(this, &AddToFriendBubble::AddFriendClicked);
  Pointer::Instance().WentDown.Subscribe(this, [this](const PointerEvent&) {
    if (_isShowing) Hide();
  });
}

void AddToFriendBubble::Setup(const records::MatchParticipant& participant, bool isFriend) {
  // A participant without metadata gets a default user, and a user without trophies shows 0.
  const auto user = participant.metaData.value_or(records::UserVM{});
  _userId = participant.userId;
  _trophyText->SetText(user.trophy.value_or(0));
  _levelText->SetText(table::LevelTitleOf(user.exp));
  _addFriendButton->SetState(isFriend);
  SetActive(false);
}

void AddToFriendBubble::Show() {
  if (_userId.isEmpty() || _userId.startsWith(records::BasicUserInfo::BotPrefix)) return;
  SetActive(true);
  SetBubbleActive(true);
}

void AddToFriendBubble::Hide() {
  // The item is switched off only after the 300 ms fade, which would otherwise not be seen.
  SetBubbleActive(false).OnComplete([this] { SetActive(false); });
}

Tween AddToFriendBubble::SetBubbleActive(bool active) {
  _isShowing = active;
  Animate(this).Kill();
  return Animate(this).FadeTo(active ? 1 : 0, FriendBubbleFadeTime).From(active ? 0 : 1);
}

Task<> AddToFriendBubble::AddFriendClicked() {
  try {
    // The reply sets the look: true disables the button, false leaves it ready for another tap.
    _addFriendButton->SetState(co_await _api->AddFriendAsync(_userId));
  } catch (const std::exception&) {
    // The button still offers the request, and the match is no place for an error box.
  }
}

}  // namespace zelmora::hokm
