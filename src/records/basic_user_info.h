#pragma once

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::records {

enum class PlayerState {
  Connecting = 0,
  Connected = 1,
  BotPlay = 2,
  Disconnected = 3,
  Leaved = 4,
  Kicked = 5,
  End = 6
};
ZELMORA_ENUM(PlayerState, Connecting, Connected, BotPlay, Disconnected, Leaved, Kicked, End);

/// Who sits on one seat of a match, and whether a bot plays for them.
class BasicUserInfo {
 public:
  static constexpr QStringView BotPrefix = u"bot-";

  BasicUserInfo(QString userId, int playerIndex, int startTrophy);

  [[nodiscard]] const QString& UserId() const { return _userId; }
  [[nodiscard]] bool IsBot() const { return IsConvertedToBot || _userId.startsWith(BotPrefix); }
  /// The seat was a bot from the start, or its player never connected.
  [[nodiscard]] bool JoinedAsBot() const { return _joinedAsBot; }
  [[nodiscard]] PlayerState UserState() const { return _userState; }
  [[nodiscard]] PlayerState UserFinalState() const { return _userFinalState; }

  void ChangeUserState(PlayerState state) { _userState = state; }
  void ChangeUserFinalState(PlayerState state) { _userFinalState = state; }
  /// Puts the bot prefix on the id or takes it off. Either way the seat counts as converted from then on.
  void SetBot(bool isBot);
  void UserCouldNotConnect() { _joinedAsBot = true; }

  bool IsConvertedToBot = false;
  int Index;
  int StartTrophy;

 private:
  QString _userId;
  PlayerState _userState = PlayerState::Connecting;
  PlayerState _userFinalState = PlayerState::End;
  bool _joinedAsBot;
};

}  // namespace zelmora::records
