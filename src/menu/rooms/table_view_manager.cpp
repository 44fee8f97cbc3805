/*
 * Fills one room's card, places it for the carousel and starts play from it. RefreshTableView
 * stores the room and derives the card's texts and flags from it, then calls RefreshUserState,
 * which can also run alone to test the lock against the present user and wallet.
 * ConfigureEnterButton and OnPlayClicked read the lock as last tested, so RefreshUserState has to
 * come first when the player's level or trophies change.
 */
#include "menu/rooms/table_view_manager.h"

#include "core/signals/menu_signals.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "menu/tutorial/tutorial_dialog.h"
#include "platform/tween/animate.h"

namespace zelmora::menu {
namespace {

constexpr auto RequiredLevelKey = "Page/Home/Table/RequiredLevel"_L1;

// Zero gives an empty text, and a positive amount gets a plus sign in front; no sign is added here
// to a negative one.
QString RewardText(int amount) {
  return amount == 0 ? QString() : (amount > 0 ? u"+"_s : QString()) + localization::GroupedNumber(amount);
}

}  // namespace

void TableViewManager::Init(session::InitDataStore& initData, session::Wallet& wallet,
                            ui::IDialogManager& dialogManager, TutorialsContainer& tutorials) {
  _initData = &initData;
  _wallet = &wallet;
  _dialogManager = &dialogManager;
  _tutorialsContainer = &tutorials;
}

void TableViewManager::RefreshTableView(const TableViewData& data) {
  // The card keeps its own copy, because the lock test, the entry cost and the play request read
  // the room long after this call.
  _room = data.RoomVm;
  setObjectName(Format(u"Room{0}", _room.id));
  SetNameKey(_room.name);
  SetInfoKey(_room.room_info);
  // A single-player room is described under its card.
  SetHasInfo(_room.matchCategoryType == records::MatchCategoryType::Online);
  SetPicture(data.TableImage);
  SetGoFish(_room.game_mode == records::GameMode::GoFish);
  SetRanked(_room.room_category == records::RoomCategory::Ranked);

  const RoomRewards rewards = RewardsOf(_room, data.WinTrophyInLeague);
  SetCoinReward(RewardText(rewards.Coins));
  SetChipReward(RewardText(rewards.Chips));
  SetXpReward(RewardText(rewards.Xp));
  SetTrophyReward(RewardText(rewards.Trophies));

  const auto& rules = _room.other_settings_object;
  // With HandPerMatch 3 the text gets 3 and 2 * 3 - 1 = 5, the number of hands within which one of
  // two sides must have won 3. Doubling in 64 bits cannot overflow an int.
  _totalRoundText->SetTextWithValueByKey(
      localization::LocalizationKeys::WinCondition,
      rules ? FormatArgs{rules->HandPerMatch, 2 * std::int64_t{rules->HandPerMatch} - 1} : FormatArgs(2));
  ResetToFront();
  RefreshUserState();
}

void TableViewManager::RefreshUserState() {
  const RoomLock lock =
      TestRoomLock(_room.entry_meta_object, _wallet->XpLevel(), _initData->User()->UserTrophyLevelInfo);
  SetLocked(lock.IsLocked);
  // RequiredLevel is also 0 for a lock on XP or trophies and for no lock at all; the general text
  // is set in those cases.
  SetLockText(localization::GameLocalization::Translate(
      lock.RequiredLevel > 0 ? RequiredLevelKey : localization::LocalizationKeys::Page_Home_Table::LockedTable,
      lock.RequiredLevel));
}

void TableViewManager::SetDeckVisualState(const DeckVisualState& state, TweenTime duration, Ease ease) {
  _sides->ShowFrontOfTheTable();
  // Stops tweens of an earlier call, which would otherwise keep pulling the card towards their old
  // targets.
  Animate(this).Kill();
  setEnabled(state.Interactable);
  if (duration > TweenTime::zero()) {
    // A card that stays out of sight is not drawn at all.
    if (state.Opacity > 0) setVisible(true);
    Animate(this).OffsetTo(state.Offset, duration).SetEase(ease);
    Animate(this).ScaleTo(state.Scale, duration).SetEase(ease);
    Animate(this).FadeTo(state.Opacity, duration).SetEase(ease);
    // The timed path does not hide a card that fades to 0; the carousel's next call with a zero
    // duration, at the end of the slide, does that.
    return;
  }
  Transform(this).SetOffset(state.Offset);
  Transform(this).SetScale(state.Scale);
  setOpacity(state.Opacity);
  setVisible(state.Opacity > 0);
}

void TableViewManager::ConfigureEnterButton(ui::CustomButton& button) const {
  button.SetActive(true);
  button.SetText(localization::GameLocalization::Translate(
      localization::LocalizationKeys::Page_Home_Table::PlayWithCost, localization::GroupedNumber(_room.entry)));
  button.SetInteractable(!Locked());
}

void TableViewManager::OnPlayClicked(core::SessionKind kind) {
  if (Locked()) return;
  // Holds the room id and kind by value and not the card, so the tutorial can still send the
  // request after the carousel has replaced its cards.
  const auto request = [play = core::PlayRequest{_room.id, kind}] {
    core::SignalManager::Get<core::OnPlayRequestSignal>().Dispatch(play);
  };
  const auto* tutorial = _tutorialsContainer->GetStepsContainer(_room.game_mode);
  // Without a tutorial for this game mode, or with a finished one, the request goes out at once;
  // otherwise the dialog receives it as its closing step.
  if (!tutorial || tutorial->IsTutorialFinished()) return request();
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::Tutorial,
       .BeforeShowData = TutorialBeforeShowData{.Steps = tutorial,
                                                .OnShowTutorialEnded = request,
                                                .FinishText = localization::GameLocalization::Translate(
                                                    localization::LocalizationKeys::Scene_Menu::Enter)}});
}

}  // namespace zelmora::menu
