/*
 * Shows one and the same quit dialog for the button and for the back key, and only a confirmed
 * dialog passes the request on to the game.
 */
#pragma once

#include "gofish/sequencer/game_room_functionalities.h"
#include "table/dialogs/leave_on_back.h"
#include "table/dialogs/quit_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::gofish {

/// Asks whether the player wants to leave the table, from the button and from the back key.
class LeaveGameButtonHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, leaveButton)

 public:
  using Component::Component;

  void Init(IGameRoomFunctionalities& game, ui::IDialogManager& dialogs) {
    // The captures refer to the game and the dialog manager themselves, so they stay valid after
    // `Init` returns, for as long as both live. The trophies are read at each showing.
    const auto ask = [&game, &dialogs] {
      dialogs.ShowDialog({.Type = ui::DialogType::Quit,
                          .BeforeShowData = table::QuitDialogShowData{game.LoseTrophy(), game.IsFriendlyMatch(),
                                                                      [&game] { game.RequestLeave(); }}});
    };
    _leaveButton->OnButtonClicked.Subscribe(this, ask);
    table::LeaveOnBackKey(*this, *_leaveButton, dialogs, ask);
  }

 private:
  Injection _injection{this, &LeaveGameButtonHandler::Init};
};

}  // namespace zelmora::gofish
