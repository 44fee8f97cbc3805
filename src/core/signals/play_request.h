#pragma once

#include "records/room.h"

namespace zelmora::core {

enum class SessionKind { Unknown, Online, SinglePlayer };

/// The player's wish to play in a room.
struct PlayRequest {
  int RoomId = 0;
  core::SessionKind SessionKind{};
};

namespace PlayRequestRouting {

inline bool OpensMatchmaking(PlayRequest request) {
  return request.SessionKind == SessionKind::Online;
}

/// Whether the room, which may be null, is played in that kind of session.
inline bool MatchesSession(const records::RoomsDTO* room, SessionKind kind) {
  using enum records::MatchCategoryType;
  return room && ((kind == SessionKind::Online && room->matchCategoryType == Online) ||
                  (kind == SessionKind::SinglePlayer && room->matchCategoryType == SinglePLayer));
}

}  // namespace PlayRequestRouting

}  // namespace zelmora::core
