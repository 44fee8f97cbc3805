/*
 * Places a button at a tapped row and, when it is pressed, fetches that player's profile and opens
 * the card. Offer remembers the player and the place before the button pops up. Dismiss forgets
 * the place and hides the button, whether the page's events, a resized list or the end of the
 * dialog call asks for it.
 */
#include "liveops/leaderboard/card/leaderboard_show_profile_button.h"

#include "core/log/logger.h"
#include "liveops/leaderboard/card/player_card_info_dialog_leader_board.h"
#include "platform/tween/animate.h"

namespace zelmora::liveops {

void LeaderboardShowProfileButton::Init(ui::IDialogManager& dialogs, backend::ClientApiService& api,
                                        ui::ITouchBlock& touchBlock) {
  _dialogManager = &dialogs;
  _api = &api;
  _touchBlock = &touchBlock;
  _button->OnButtonClicked.Subscribe(this, &LeaderboardShowProfileButton::OnUserProfileButtonClicked);
  Hide();
}

// The parent item is taken as the list, so the button needs its parent before this call, or a
// change of size will not dismiss it.
void LeaderboardShowProfileButton::Attach(ILeaderboardPage& page) {
  for (auto* event :
       {&page.ScrolledEvent, &page.FastTravellEvent, &page.FastScrollToLocalPlayerEvent, &page.LeaderboardHideEvent}) {
    event->Subscribe(this, &LeaderboardShowProfileButton::Dismiss);
  }
  // A list of another size lays its rows out again and may give the tapped one's view to someone else, so the button
  // would stand beside a row whose player it does not open.
  if (QQuickItem* list = parentItem()) {
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      connect(list, changed, this, &LeaderboardShowProfileButton::Dismiss);
    }
  }
}

void LeaderboardShowProfileButton::Offer(QQuickItem* place, QString userId) {
  _userId = std::move(userId);
  // The id above is replaced even for the same place, as a reused view may now stand for another
  // player. Only the move and the animation are skipped.
  if (place == _place) return;
  _place = place;
  Show();
}

void LeaderboardShowProfileButton::Dismiss() {
  // Otherwise another tap on the same row would match the old place in Offer and leave the button
  // hidden.
  _place = nullptr;
  Hide();
}

void LeaderboardShowProfileButton::Show() {
  // Ends an animation still running from an earlier place before the new one starts from 0.
  Hide();
  SetActive(true);
  Transform(this).SetWorldPosition(Transform(_place).WorldPosition());
  Animate(this).ScaleTo(1, 350ms).From(0).SetEase(Ease::OutBounce);
}

void LeaderboardShowProfileButton::Hide() {
  Animate(this).Kill();
  SetActive(false);
}

Task<> LeaderboardShowProfileButton::OnUserProfileButtonClicked() {
  if (std::exchange(_isLoading, true)) co_return;
  std::optional<records::GetOtherUsersWithIsFriendStatus> profile;
  try {
    profile = co_await _touchBlock->RunAsync(std::bind_front(&LeaderboardShowProfileButton::FetchProfile, this));
  } catch (const std::exception&) {
    // The failure's own text may quote the answer, which holds an e-mail address.
    core::Logger::LogError(u"A player's profile could not be fetched."_s);
  }
  _isLoading = false;
  // After a failure the button stays in place and can be pressed again.
  if (!profile) co_return;

  co_await _dialogManager->ShowDialog({.Type = ui::DialogType::PlayerCardInfo_LeaderBoard,
                                       .BeforeShowData = PlayerCardInfoData_InLeaderboard{
                                           .OtherUsersWithIsFriend = std::move(*profile),
                                           .User_Id = _userId,
                                           .ShowAdditionalInfo = true,
                                           .TouchBlock = _touchBlock,
                                       }});
  Dismiss();
}

Task<std::optional<records::GetOtherUsersWithIsFriendStatus>> LeaderboardShowProfileButton::FetchProfile(
    CancellationToken cancel) {
  return WithCancellation(_api->GetOtherUserInfo(_userId), cancel);
}

}  // namespace zelmora::liveops
