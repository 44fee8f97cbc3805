#include "hokm/table/scene/table_dialogs.h"

#include "localization/game_localization.h"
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
      return u"Messages/JoinedAsBot"_s;
    case ReconnectFailedRoomEnded:
      return u"Messages/RoomEnded"_s;
    case ReconnectFailedUserNotFound:
      return u"Messages/UserNotFound"_s;
    case ReconnectFailedRoomAlreadyStarted:
      return u"Messages/RoomAlreadyStarted"_s;
    case ReconnectFailedUserAlreadyConnected:
      return u"Messages/UserAlreadyConnected"_s;
    case ReconnectFailedUserLeft:
      return u"Messages/UserLeft"_s;
    case ReconnectFailedUserKicked:
      return u"Messages/UserKicked"_s;
    case ReconnectFailedInvalidUserState:
      return u"Messages/InvalidUserState"_s;
  }
  return {};
}

ui::MessageBoxShowData FriendlyEndMessage(bool isWin, TableDialogs::Action onClose) {
  return {.Title =
              GameLocalization::Translate(isWin ? u"Dialog/PwfEndGame/Win/Title"_s : u"Dialog/PwfEndGame/Lose/Title"_s),
          .Message = GameLocalization::Translate(isWin ? u"Dialog/PwfEndGame/Win/Message"_s
                                                       : u"Dialog/PwfEndGame/Lose/Message"_s),
          .OnCloseButtonClicked = std::move(onClose)};
}

}  // namespace

Task<> TableDialogs::Show(ui::ShowDialogRequest request) {
  return _farewellShown ? Task<>() : _dialogs->ShowDialog(std::move(request));
}

void TableDialogs::Clear() {
  if (!_farewellShown) _dialogs->ClearDialogs();
}

void TableDialogs::ShowFarewell(ui::DialogType type, ui::IBeforeShowData data) {
  // Replacing the current dialog would spare one that lies under a toast.
  Clear();
  Show({.Type = type, .BeforeShowData = std::move(data)});
  _farewellShown = true;
}

void TableDialogs::ShowMatchEnd(const MatchOutcome& outcome, Action onClose) {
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
  ShowFarewell(ui::DialogType::MessageBox,
               ui::MessageBoxShowData{.Message = GameLocalization::Translate(GetMessageKey(type)),
                                      .OnCloseButtonClicked = std::move(onClose)});
}

}  // namespace zelmora::hokm
