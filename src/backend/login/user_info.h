#pragma once

#include <optional>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::backend {

/// The signed-in session. The broker, the account client and the stored-record holder share one object, which every
/// login replaces: read it afresh after each await.
struct UserInfo {
  QString userId;
  QString lang;
  QString clientVersion;  ///< The version that made the last backend login.
  QString token;          ///< The backend's bearer token.
  QString gameCenterToken;
  DateTime validUntil;  ///< The end of `token`.
  QString name;
  int avatar = 0;
  QString email;
  int tutorial_step = 0;
  std::optional<DateTime> userTokenExpiry;
};
ZELMORA_RECORD(UserInfo, userId, lang, clientVersion, token, gameCenterToken, validUntil, name, avatar, email,
               tutorial_step, userTokenExpiry);

}  // namespace zelmora::backend
