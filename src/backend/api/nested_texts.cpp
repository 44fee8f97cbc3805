/*
 * Finishes the reading of answers whose members hold JSON as text. `Call` in api_services.cpp
 * picks an overload by the answer's type and runs it before the caller sees the record. The first
 * `JsonError` stops the work, and the half-filled record is then dropped with the failed call.
 */
#include "backend/api/nested_texts.h"

#include "platform/json/json.h"
#include "platform/text/format.h"

namespace zelmora::backend {
namespace {

using records::ButtonBehaviour;

// Gives a reference into the record itself, so the handlers change it in place.
template <class T>
T& Required(std::optional<T>& member, const QString& name) {
  if (!member) throw JsonError(u"the member is missing"_s, name);
  return *member;
}

// An empty text leaves `parsed` with the value it already had.
template <class T>
void ParseUnlessEmpty(const QString& text, T& parsed) {
  if (!text.isEmpty()) parsed = FromJson<T>(text);
}

void HandlePageButton(records::Button& button) {
  const bool opensPage =
      button.behaviour == ButtonBehaviour::OpenPage || button.behaviour == ButtonBehaviour::OpenOverlayPage;
  // Other buttons may carry data of another shape, so theirs is left unparsed.
  if (!opensPage || button.data.IsNull()) return;
  // The page comes as an object, or as the text of one.
  const auto page = button.data.IsText() ? JsonValue::Parse(button.data.AsText()) : button.data;
  button.openTabBasePageData = FromJson<records::OpenTabBasePageData>(page);
}

void HandleInbox(std::vector<records::UsersInboxDto>& inbox) {
  for (auto& item : inbox) {
    ParseUnlessEmpty(item.buttons, item.buttonsCasted);
    // Must follow the line above, which creates the buttons that are visited here.
    std::ranges::for_each(item.buttonsCasted, HandlePageButton);
  }
}

void HandleNotice(std::vector<records::NoticeDto>& notices) {
  for (auto& notice : notices) {
    // Null is refused but "" is accepted and means no buttons to parse.
    if (notice.buttons.isNull()) throw JsonError(u"a notice has null for its buttons"_s);
    ParseUnlessEmpty(notice.buttons, notice.buttonsCasted);
  }
}

void HandleRooms(std::vector<records::RoomsDTO>& rooms) {
  for (auto& room : rooms) {
    ParseUnlessEmpty(room.other_settings, room.other_settings_object);
    ParseUnlessEmpty(room.entry_meta, room.entry_meta_object);
    ParseUnlessEmpty(room.view_options_json, room.view_options_object);
  }
}

void HandleConfig(records::AppConfigDto& config) {
  // Text of spaces alone is skipped too, whereas `ParseUnlessEmpty` would try to parse it.
  if (!IsBlank(config.data)) config.config_data = FromJson<records::ConfigData>(config.data);
}

}  // namespace

void ParseNestedTexts(records::GameInitDataVM& initData) {
  HandleInbox(Required(initData.UserInboxs, u"UserInboxs"_s));
  HandleNotice(Required(initData.Notices, u"Notices"_s));
  HandleRooms(initData.Rooms);
  HandleConfig(Required(initData.Config, u"Config"_s));
}

void ParseNestedTexts(records::EmergencyVM& emergency) {
  HandleNotice(Required(emergency.ForceUpdates, u"ForceUpdates"_s));
}

void ParseNestedTexts(records::FrindlyMatchInfo& match) {
  auto& room = Required(match.RoomConfig, u"RoomConfig"_s);
  ParseUnlessEmpty(room.view_options_json, room.view_options_object);
}

}  // namespace zelmora::backend
