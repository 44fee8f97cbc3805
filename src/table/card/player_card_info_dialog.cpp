/*
 * Fills the card from `_player` and runs the friend request behind its button. The setters that
 * `OnBeforeShow` calls read that record, so a derived card must have stored it by then. A tap
 * passes through the record's `TouchBlock` into `AddFriend`. Success informs the derived card and
 * relabels the button; a failure opens a message box, unless the card has closed meanwhile.
 */
#include "table/card/player_card_info_dialog.h"

#include <algorithm>

#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/async/wait.h"
#include "session/levels/current_level_calculator.h"
#include "session/levels/level_config_handlers.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::table {

namespace leagues = session::TrophyLevelConfigHandler;

// Absent experience is looked up as 0, and an empty title becomes "1", so the card still shows a
// level.
QString LevelTitleOf(std::optional<int> xp) {
  const auto level = session::CurrentLevelCalculator::FindLevelInfoBasedOnAmount(
      session::XpLevelConfigHandler::XpLevelsConfig(), xp.value_or(0));
  return level.LevelTitle.isEmpty() ? u"1"_s : level.LevelTitle;
}

QString FriendshipKey(bool isFriend) {
  return isFriend ? localization::LocalizationKeys::Scene_Game::FriendExists
                  : localization::LocalizationKeys::Scene_Game::AddToFriends;
}

void PlayerCardInfoDialog::Init(session::InitDataStore& initData, backend::ClientApiService& api,
                                ui::IDialogManager& dialogs, session::LeaguesIconContainer& leagueIcons) {
  _initData = &initData;
  _api = &api;
  _dialogManager = &dialogs;
  _leaguesIconContainer = &leagueIcons;
  _addFriendButton->OnButtonClicked.Subscribe(this, &PlayerCardInfoDialog::OnAddFriendButton);
}

Task<> PlayerCardInfoDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  // `data` has been moved into the base by now, so these steps rely on `_player`. The three are
  // virtual: a derived card can replace one and keep the others.
  SetAvatar();
  SetAddFriendButtonAtInit();
  SetPlayerStat();
}

QString PlayerCardInfoDialog::MyUserId() const {
  const auto user = _initData->User();
  return user ? user->user_id : QString();
}

void PlayerCardInfoDialog::SetAvatar() {
  _avatarView->Init(_player.avatar_id, _player.user_name, _player.exp,
                    leagues::GetLeagueIndexBaseOnTrophy(_player.trophy.value_or(0)));
}

void PlayerCardInfoDialog::SetAddFriendButtonAtInit() {
  // Either source is enough: a card already marked as a friend's stays marked even if `friends`
  // lacks this user's id.
  ShowFriendship(_isMyFriend || std::ranges::count(_player.friends, MyUserId()) > 0);
}

void PlayerCardInfoDialog::ShowFriendship(bool isMyFriend) {
  SetIsMyFriend(isMyFriend);
  _addFriendButton->SetTextByKey(FriendshipKey(isMyFriend));
}

void PlayerCardInfoDialog::SetPlayerStat() {
  ShowLeague(_player.trophy.value_or(0));
  // An unknown trophy count leaves this text empty, although the league above is then chosen as
  // for 0 trophies.
  _trophyInfoPodium->SetInfo(_player.trophy ? localization::GroupedNumber(*_player.trophy) : QString());
  _levelInfoPodium->SetInfo(_player.exp);
}

void PlayerCardInfoDialog::ShowLeague(int trophies) {
  const auto league = leagues::GetTrophyLevelBaseOnTrophy(trophies);
  if (!league) return;
  _leagueInfoPodium->SetInfoWithKey(league->title);
  const auto* asset =
      core::Extensions::FindBy(league->Lvl_meta_casted, records::LevelMetaType::Asset, &records::LvlMeta::Type);
  // The `Amount` of the asset entry is the key of the badge. Without an entry or a badge only the
  // title changes, and the podium keeps its icon.
  if (const auto* badge = asset ? _leaguesIconContainer->GetLeagueData(asset->Amount) : nullptr) {
    _leagueInfoPodium->SetIcon(badge->Icon);
  }
}

void PlayerCardInfoDialog::OnAddFriendButton() {
  if (_isMyFriend) return;
  // The record must carry a `TouchBlock`, since the request runs through it.
  _player.TouchBlock->RunAsync(std::bind_front(&PlayerCardInfoDialog::AddFriend, this));
}

Task<> PlayerCardInfoDialog::AddFriend(CancellationToken cancel) {
  bool added = false;
  try {
    added = co_await WithCancellation(_api->AddFriendAsync(_player.User_Id), cancel);
  } catch (const std::exception&) {
    // A refusal, a failure and a cancellation all read the same to the player.
  }
  // The match may have moved on and taken the card away; an error would then hide whatever replaced it.
  if (IsClosed()) co_return;
  if (!added)
    co_return ShowError(
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::FailedOperation));
  AfterAddedToFriends();
  // By default this also sets `_isMyFriend`, which makes `OnAddFriendButton` ignore further taps.
  SetAddFriendButtonOnCall();
}

void PlayerCardInfoDialog::ShowError(const QString& text) {
  _dialogManager->ShowDialog(ui::MessageBoxRequest(text, ui::DialogShow::STACK));
}

}  // namespace zelmora::table
