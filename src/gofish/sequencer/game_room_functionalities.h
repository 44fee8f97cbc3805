#pragma once

#include "gofish/commands/go_fish_commands.h"

namespace zelmora::gofish {

/// What the table's presentation asks of the game behind it.
class IGameRoomFunctionalities {
 public:
  virtual void SendCommandToServer(const GoFishCommand& command) = 0;
  /// The table has been rebuilt from a full state.
  virtual void OnSync() = 0;

  /// The trophies that leaving would cost.
  [[nodiscard]] virtual int LoseTrophy() const = 0;
  [[nodiscard]] virtual bool IsFriendlyMatch() const = 0;
  /// Only asks: the table is left when the server has answered.
  virtual void RequestLeave() = 0;
  virtual void Leave() = 0;

  /// The scene stays until the dialog that says so has closed.
  virtual void Kick() = 0;
  virtual void AfterKickDialog() = 0;

  virtual void AfterEndGame(const UserEndGameResult& result) = 0;
  virtual void AfterEndGamePanelClosed(const UserEndGameResult& result) = 0;

 protected:
  ~IGameRoomFunctionalities() = default;
};

}  // namespace zelmora::gofish
