/*
 * Sets up a seat's user and switches its id between bot and player form.
 */
#include "records/basic_user_info.h"

namespace zelmora::records {

// `IsBot` reads `_userId`, so `_joinedAsBot` must stay declared after it.
BasicUserInfo::BasicUserInfo(QString userId, int playerIndex, int startTrophy)
    : Index(playerIndex), StartTrophy(startTrophy), _userId(std::move(userId)), _joinedAsBot(IsBot()) {}

void BasicUserInfo::SetBot(bool isBot) {
  IsConvertedToBot = true;
  _userState = PlayerState::Connected;
  if (isBot) {
    _userId.prepend(BotPrefix);
  } else {
    _userId.remove(BotPrefix.toString());
  }
}

}  // namespace zelmora::records
