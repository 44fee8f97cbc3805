/*
 * Keeps the data needed to rejoin a room in preferences, bound to one match. Save writes the
 * record, and each read goes through Load, which checks that it belongs to this match.
 */
#include "hokm/match/controller/recovery_record.h"

#include "core/time/time_handler.h"
#include "hokm/match/commands/hokm_command_serializer.h"

namespace zelmora::hokm {

std::optional<InitCmd> RecoveryRecord::StoredInit() const {
  const auto record = Load();
  const auto init = record ? TryFromJson<InitCmd>(record->InitCmd) : std::nullopt;
  // JSON that parses may still hold an unusable command, so both checks must pass.
  return init && IsWellFormed(*init) ? init : std::nullopt;
}

void RecoveryRecord::Save(std::vector<records::MatchParticipant> participants, const InitCmd& init) const {
  core::RecoverRoomData record{.RoomId = _match.SelectedRoomDto.id,
                               .RoomTrackerId = _match.TrackerId,
                               .MatchParticipants = std::move(participants),
                               .InitCmd = ToJsonValue(init)};
  if (_match.IsFriendlyMatch) record.IncompleteFriendlyRoomDto = _match.SelectedRoomDto;
  // A single-player record gets no expiry date here, while other rooms count their lifetime from
  // the moment of saving.
  if (!IsSinglePlayer()) record.ExpiryDate = core::TimeHandler::UtcNow() + OnlineLifetime;
  Place().Set(record);
  core::Prefs::Save();
}

void RecoveryRecord::Clear() const {
  Place().Delete();
}

bool RecoveryRecord::IsSinglePlayer() const {
  return _match.SelectedRoomDto.matchCategoryType == records::MatchCategoryType::SinglePLayer;
}

const core::RecordPref<core::RecoverRoomData>& RecoveryRecord::Place() const {
  return IsSinglePlayer() ? core::Prefs::SinglePlayerRecoverRoomData : core::Prefs::OnlineRecoverRoomData;
}

std::optional<core::RecoverRoomData> RecoveryRecord::Load() const {
  auto record = Place().Get();
  // Both kinds of room reuse their one place, so the tracker id tells this match's record from an
  // older one.
  return record && record->RoomTrackerId == _match.TrackerId ? record : std::nullopt;
}

}  // namespace zelmora::hokm
