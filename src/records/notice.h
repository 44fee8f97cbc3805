#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::records {

enum class ButtonBehaviour {
  DoNothing = 0,
  ForceUpdate = 1,
  MinorUpdate = 2,
  OpenUrl = 3,
  OpenPage = 4,
  OpenOverlayPage = 5,
};
ZELMORA_ENUM(ButtonBehaviour, DoNothing, ForceUpdate, MinorUpdate, OpenUrl, OpenPage, OpenOverlayPage);

/// The page that a button opens.
struct OpenTabBasePageData {
  int PageType = 0;  ///< A main page's code for `OpenPage`, an overlay's for `OpenOverlayPage`.
  int TabIndex = 0;
};
ZELMORA_RECORD(OpenTabBasePageData, PageType, TabIndex);

/// A button that the server describes, on a notice, an inbox item or a message box.
struct Button {
  JsonValue data;  ///< An address as text, or an `OpenTabBasePageData` object, by `behaviour`.
  QString title;
  ButtonBehaviour behaviour{};
  OpenTabBasePageData openTabBasePageData;
};
ZELMORA_RECORD(Button, data, title, behaviour, openTabBasePageData);

/// A popup or a news item addressed to all players.
struct NoticeDto {
  static constexpr int PopupType = 0;
  static constexpr int NewsType = 1;

  int id = 0;
  QString title_persian;
  QString title_english;
  QString message_persian;
  QString message_english;
  DateTime create_at;
  QString image_url;
  QString platforms;
  std::optional<int> max_client_version;
  std::optional<int> min_client_version;
  std::optional<DateTime> expiery;
  int notice_type = NewsType;
  int show_frequency = 0;  ///< 0 shows it once ever, anything else once per run.
  bool active = false;
  QString buttons = u"[]"_s;
  std::vector<Button> buttonsCasted;  ///< `buttons`, parsed on arrival.
  std::optional<int> segment_id;
};
ZELMORA_RECORD(NoticeDto, id, title_persian, title_english, message_persian, message_english, create_at, image_url,
               platforms, max_client_version, min_client_version, expiery, notice_type, show_frequency, active, buttons,
               buttonsCasted, segment_id);

/// A message addressed to this user.
struct UsersInboxDto {
  int id = 0;
  QString user_id;
  DateTime created_at;
  DateTime expires_at;
  QString title;
  QString message;
  QString buttons;
  std::vector<Button> buttonsCasted;  ///< `buttons`, parsed on arrival.
  bool is_active = false;
};
ZELMORA_RECORD(UsersInboxDto, id, user_id, created_at, expires_at, title, message, buttons, buttonsCasted, is_active);

/// Asks for the notices that must be seen before signing in.
struct EmergencyParams {
  int ClientVersionNum = 0;
  QString Platform;
};
ZELMORA_RECORD(EmergencyParams, ClientVersionNum, Platform);

/// The notices that must be seen before signing in. `ForceUpdates` is present in every answer that the API returns.
struct EmergencyVM {
  std::optional<std::vector<NoticeDto>> ForceUpdates = std::vector<NoticeDto>();
};
ZELMORA_RECORD(EmergencyVM, ForceUpdates);

}  // namespace zelmora::records
