/*
 * Walks the lobby's rooms and replaces the event of those that qualify with a fresh answer from
 * the API.
 */
#include "hokm/match/controller/room_events.h"

#include "core/log/logger.h"
#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

bool HasKingOfTheHill(const records::RoomsDTO& room) {
  return room.matchCategoryType == records::MatchCategoryType::Online && room.EventForRoom &&
         room.EventForRoom->GameEvent && room.EventForRoom->GameEvent->event_type == records::EventType::KingOfTheHill;
}

}  // namespace

Task<> RefreshRoomEvents(backend::ClientApiService* api, std::shared_ptr<records::GameInitDataVM> initData,
                         CancellationToken cancel) {
  // The task holds its own shared pointer, which keeps the rooms alive across each wait.
  for (records::RoomsDTO& room : initData->Rooms) {
    if (!HasKingOfTheHill(room)) continue;
    try {
      room.EventForRoom = co_await WithCancellation(api->GetRoomGameEventAsync(room.id), cancel);
    } catch (const std::exception& failure) {
      // A cancellation must end the whole loop, whereas another failure is logged and the next
      // room follows.
      cancel.ThrowIfCancellationRequested();
      core::Logger::LogError(QString::fromUtf8(failure.what()));
    }
  }
}

}  // namespace zelmora::hokm
