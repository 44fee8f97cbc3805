/*
 * Forwards the table's requests to the dialog manager until a farewell has been shown, and from
 * then on drops requests to show or clear. The farewell methods differ in the dialog and data they
 * choose; each packs the caller's close action into that data and goes through ShowFarewell, which
 * sets the shared flag. Close is not held back by the flag. Init must come first, as the manager
 * is null until then.
 */
#include "hokm/table/scene/table_dialogs.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "table/dialogs/end_game_dialog.h"
#include "table/dialogs/farewell_dialogs.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::hokm {
namespace {

using localization::GameLocalization;

QString GetMessageKey(ServerMessageType type) {
  using enum ServerMessageType;
  switch (type) {
    case ReconnectFailedForJoinedAsBot:
      return localization::LocalizationKeys::Messages::JoinedAsBot;
    case ReconnectFailedRoomEnded:
      return localization::LocalizationKeys::Messages::RoomEnded;
    case ReconnectFailedUserNotFound:
      return localization::LocalizationKeys::Messages::UserNotFound;
    case ReconnectFailedRoomAlreadyStarted:
      return localization::LocalizationKeys::Messages::RoomAlreadyStarted;
    case ReconnectFailedUserAlreadyConnected:
      return localization::LocalizationKeys::Messages::UserAlreadyConnected;
    case ReconnectFailedUserLeft:
      return localization::LocalizationKeys::Messages::UserLeft;
    case ReconnectFailedUserKicked:
      return localization::LocalizationKeys::Messages::UserKicked;
    case ReconnectFailedInvalidUserState:
      return localization::LocalizationKeys::Messages::InvalidUserState;
  }
  // Reached by a type outside the cases above, which has no key.
  return {};
}

ui::MessageBoxShowData FriendlyEndMessage(bool isWin, TableDialogs::Action onClose) {
  return {
      .Title = GameLocalization::Translate(isWin ? localization::LocalizationKeys::Dialog_PwfEndGame_Win::Title
                                                 : localization::LocalizationKeys::Dialog_PwfEndGame_Lose::Title),
      .Message = GameLocalization::Translate(isWin ? localization::LocalizationKeys::Dialog_PwfEndGame_Win::Message
                                                   : localization::LocalizationKeys::Dialog_PwfEndGame_Lose::Message),
      .OnCloseButtonClicked = std::move(onClose)};
}

}  // namespace

Task<> TableDialogs::Show(ui::ShowDialogRequest request) {
  // A dropped request is not an error: the caller gets an empty task and no sign that nothing was
  // shown.
  return _farewellShown ? Task<>() : _dialogs->ShowDialog(std::move(request));
}

void TableDialogs::Clear() {
  if (!_farewellShown) _dialogs->ClearDialogs();
}

void TableDialogs::ShowFarewell(ui::DialogType type, ui::IBeforeShowData data) {
  // Replacing the current dialog would spare one that lies under a toast.
  Clear();
  // The task is not awaited, so the flag below is set without waiting for the dialog to finish
  // opening.
  Show({.Type = type, .BeforeShowData = std::move(data)});
  // Set last, because Clear and Show do nothing once it is true and the farewell would block
  // itself. The first farewell wins: a ShowKick after ShowMatchEnd leaves the match's end on the
  // screen, and the kick's close action is dropped with its data.
  _farewellShown = true;
}

void TableDialogs::ShowMatchEnd(const MatchOutcome& outcome, Action onClose) {
  // A friendly match ends in a plain message that tells only of victory or defeat; the amounts in
  // the outcome are not passed on. The return also keeps the close action from being moved twice.
  if (outcome.IsFriendlyMatch) {
    ShowFarewell(ui::DialogType::MessageBox, FriendlyEndMessage(outcome.IsWin, std::move(onClose)));
    return;
  }
  ShowFarewell(ui::DialogType::EndGame, table::EndGameShowData{.IsWin = outcome.IsWin,
                                                               .CoinAmount = outcome.CoinAmount,
                                                               .TrophyAmount = outcome.TrophyAmount,
                                                               .XpAmount = outcome.XpAmount,
                                                               .ChipAmount = outcome.ChipAmount,
                                                               .EndGameTrophyData = outcome.TrophyData,
                                                               .OnClose = std::move(onClose)});
}

void TableDialogs::ShowKick(Action onClose) {
  ShowFarewell(ui::DialogType::Kick, table::KickDialogShowData{std::move(onClose)});
}

void TableDialogs::ShowNotConnected(Action onClose) {
  ShowFarewell(ui::DialogType::PlayerNotConnected, table::PlayerNotConnectedData{std::move(onClose)});
}

void TableDialogs::ShowServerMessage(ServerMessageType type, Action onClose) {
  // The title is left at its default, unlike in the message that ends a friendly match.
  ShowFarewell(ui::DialogType::MessageBox,
               ui::MessageBoxShowData{.Message = GameLocalization::Translate(GetMessageKey(type)),
                                      .OnCloseButtonClicked = std::move(onClose)});
}

}  // namespace zelmora::hokm
