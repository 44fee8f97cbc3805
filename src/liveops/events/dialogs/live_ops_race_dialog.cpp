/*
 * Opening copies the show data, draws the mission and the rows, and then starts two tasks without
 * awaiting them, so the dialog does not wait for either. One drives the cars and, for a decided
 * race, tells the result and claims a win; the other rewrites the countdown each second. Both work
 * from the same copy of the race, which is not refreshed while the dialog is open.
 */
#include "liveops/events/dialogs/live_ops_race_dialog.h"

#include <algorithm>

#include "core/time/time_handler.h"
#include "liveops/events/control/live_ops_controller.h"
#include "liveops/events/dialogs/start_live_ops_dialog.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/scene/templates.h"

namespace zelmora::liveops {

void LiveOpsRaceDialog::Init(ui::IDialogManager& dialogManager, session::InitDataStore& initData,
                             session::CardsSuitContainer& suits) {
  _dialogManager = &dialogManager;
  _suits = &suits;
  _userId = initData.User()->user_id;
}

Task<> LiveOpsRaceDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _showData = RequireData<LiveOpsRaceDialogShowData>();
  // A race without members closes at once, before any button is subscribed or any task started.
  if (_showData.LiveOpsDto.Users.empty()) co_return Close();
  // Has to come before the rows, which are given the suit picture that it sets.
  ShowMission();
  CreateRows();
  _tutorialButton->OnButtonClicked.Subscribe(this, &LiveOpsRaceDialog::OpenTutorial);
  _playButton->OnButtonClicked.Subscribe(this, &LiveOpsRaceDialog::OnPlayClicked);
  ApplyState(_showData.LiveOpsDto.State);
  UpdateTimer();
}

void LiveOpsRaceDialog::ShowMission() {
  const auto& race = _showData.LiveOpsDto;
  const auto suit = SuitOf(race);
  const auto* art = _suits->GetSuitData(suit);
  // A suit without art, as when the meta data cannot be read, borrows the picture of spades, so
  // the catalogue must hold that one. The mission text still uses the suit as it was read.
  SetSuitPicture((art ? art : _suits->GetSuitData(records::ETrumpSuit::Spades))->DefaultSuitImage);
  _missionText->Init(
      localization::GameLocalization::Translate(race.Description, race.LiveOpsGoal, GetLiveOpsTagSprite(suit)));
  _goalText->Init(race.LiveOpsGoal);
  _nameText->SetTextByKey(race.Name);
}

void LiveOpsRaceDialog::CreateRows() {
  auto members = _showData.LiveOpsDto.Users;
  // Sorts a copy, so the show data keeps the server's order; members of equal rank stay in that
  // order among themselves.
  std::ranges::stable_sort(members, {}, &records::LOUserData::Rank);
  for (const auto& member : members) {
    auto* row = _rows.emplace_back(Instantiate<LiveOpsUserItem>(u"RaceRow"_s, _rowContainer));
    row->Init(member, _showData.LiveOpsDto.LiveOpsGoal, _suitPicture, member.UserId == _userId, RaceKind,
              *_showData.TouchBlock);
    row->SetReward(CoinPrizeOf(_showData.ActiveLiveOpsDto, member.Rank));
  }
}

// A race still running stops after the first drive. A decided one compares its winner with the
// player's id, and only a match leads to the claim.
Task<> LiveOpsRaceDialog::ApplyState(records::BucketState state) {
  using enum records::BucketState;
  _playButton->SetActive(state != End && state != Expired);
  co_await MoveCars();
  if (state != End && state != Claimed && state != Expired) co_return;
  // The player's car stands for the length of a second drive before the result is told.
  co_await MoveCars();
  if (_showData.LiveOpsDto.Winner != _userId) co_return SetLost(true);
  SetWon(true);
  _showData.ILiveOpController->ClaimLiveOps(_showData.ActiveLiveOpsDto.Type);
}

Task<> LiveOpsRaceDialog::MoveCars() {
  std::vector<Task<>> drives;
  std::ranges::transform(_rows, std::back_inserter(drives), &LiveOpsUserItem::MoveCar);
  co_await WhenAll(drives);
  // Throwing here also ends the caller, so a dialog closed during a drive neither shows a result
  // nor claims a prize.
  if (IsClosed()) throw OperationCanceled();
}

Task<> LiveOpsRaceDialog::UpdateTimer() {
  const auto& race = _showData.LiveOpsDto;
  // The bucket's end counts in the event zone, so the offset is taken off to compare it with UTC:
  // with an offset of two hours, 14:00 would become 12:00. The event's own end, used when the
  // bucket has none, is taken as it stands.
  const DateTime end = race.BucketEndDate ? *race.BucketEndDate - records::LiveOpsZoneOffset : race.EndDate;
  while (true) {
    const TimeSpan remaining = end - core::TimeHandler::UtcNow();
    _timerText->SetTextWithValueByKey(localization::LocalizationKeys::LiveOps::RemainingTime,
                                      localization::ToFormattedString(remaining, false));
    // Checked after the text is written, so the final remaining time is shown before the loop
    // ends.
    if (remaining <= 0s) co_return;
    co_await Delay(1s, Token());
  }
}

void LiveOpsRaceDialog::OnPlayClicked() {
  CloseBtnClicked();
  _showData.PagesManager->ShowPage(ui::PageType::Home, false);
  _showData.PagesManager->ShowOnlineTables();
}

void LiveOpsRaceDialog::OpenTutorial() {
  // As a tutorial the start dialog returns before it offers to join, so it never reads the
  // searching flag and needs neither the header nor a join action.
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::LiveOpsRaceStart,
       .DialogShow = ui::DialogShow::STACK,
       .BeforeShowData = LiveOpsRaceStartDialogShowData{
           .AsTutorial = true, .IsSearching = true, .ActiveLiveOpsDTO = _showData.ActiveLiveOpsDto}});
}

}  // namespace zelmora::liveops
