#pragma once

#include "gofish/sequencer/game_room_functionalities.h"
#include "table/dialogs/quit_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::gofish {

/// Asks whether the player wants to leave the table.
class LeaveGameButtonHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, leaveButton)

 public:
  using Component::Component;

  void Init(IGameRoomFunctionalities& game, ui::IDialogManager& dialogs) {
    _leaveButton->OnButtonClicked.Subscribe(this, [&game, &dialogs] {
      dialogs.ShowDialog({.Type = ui::DialogType::Quit,
                          .BeforeShowData = table::QuitDialogShowData{game.LoseTrophy(), game.IsFriendlyMatch(),
                                                                      [&game] { game.RequestLeave(); }}});
    });
  }

 private:
  Injection _injection{this, &LeaveGameButtonHandler::Init};
};

}  // namespace zelmora::gofish
