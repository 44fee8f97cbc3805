/*
 * Gathers the invited friends and the round count, and hands both to EnterRoom when the start
 * button is pressed. Awake wires the events once, while Show resets the round choice and the price
 * and reloads the friends on each showing.
 */
#include "social/rooms/pwf_create_room_tab.h"

#include <algorithm>
#include <array>

namespace zelmora::social {

namespace {

constexpr std::array RoundChoices{3, 5, 7};
constexpr int HostAndOneGuest = 2;

}  // namespace

void PwfCreateRoomTab::Awake() {
  _startButton->OnButtonClicked.Subscribe(this, &PwfCreateRoomTab::StartButtonClicked);
  _friendsList->OnSelectedItemChanged.Subscribe(this, &PwfCreateRoomTab::SelectedFriendItemsChanged);
}

void PwfCreateRoomTab::Show() {
  PwfTab::Show();
  // The default is the last index, 3 - 1 = 2, so each showing starts again at 7 rounds.
  _roomCondition->SetConditions({RoundChoices.begin(), RoundChoices.end()}, RoundChoices.size() - 1);
  _startButton->SetPrice(Config().PWFEntry);
  UpdateFriends();
}

Task<> PwfCreateRoomTab::UpdateFriends() {
  co_await LoadFriends(_friendsList);
  // Reached only once the friends have loaded; if loading throws, selection mode is not turned on
  // here.
  _friendsList->SetSelectionModeActive(true);
}

void PwfCreateRoomTab::SelectedFriendItemsChanged(const QString& friendUserId) {
  if (Config().PWFMaxPlayer > HostAndOneGuest) return;
  // An id that is no longer selected was just deselected, so the rest stay. With a limit of two
  // players, picking B while A is selected leaves only B.
  if (std::ranges::count(_friendsList->GetSelectedFriendsIds(), friendUserId) > 0) {
    _friendsList->DeselectAllExceptThisFriendId(friendUserId);
  }
}

// With nobody selected the room is still worth making: others join it by its code.
void PwfCreateRoomTab::StartButtonClicked() {
  EnterRoom({.InvitedFriendsId = _friendsList->GetSelectedFriendsIds(),
             .RoundCount = _roomCondition->GetSelectedCondition(),
             .IsRoomCreator = true});
}

}  // namespace zelmora::social
