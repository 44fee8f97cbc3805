#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/describe.h"
#include "platform/json/json_value.h"
#include "records/matchmaking.h"

namespace zelmora::realtime {

enum class ServiceType {
  LocalLeaderBoard = 0,
  CelebrationSystem = 1,
  StoreService = 2,
  LiveOpsService = 3,
  FCMTokenService = 4,
  TutorialAnalytic = 5,
  SinglePlayer = 6,
};

enum class MethodType {
  GetLLBEventData = 0,
  GetUserLLBRanking = 1,
  ClaimLLBReward = 2,
  ClaimCelebrationByGroupId = 3,
  GetStorePackages = 4,
  BuyStorePackage = 5,
  JoinLiveOps = 6,
  ClaimLiveOpsPrize = 7,
  GetActiveLiveOps = 8,
  GetLiveOpsData = 9,
  UpdateFCMToken = 10,
  LogTutorialAnalytic = 11,
  CreateSinglePlayerHokmRoom = 12,
  ResumeSinglePlayerHokmRoom = 13,
};

/// A call on the wire.
struct SocketPacketRequestDTO {
  realtime::ServiceType ServiceType{};
  MethodType Method{};
  JsonValue Data;
};
ZELMORA_RECORD(SocketPacketRequestDTO, ServiceType, Method, Data);

/// An answer on the wire. Its method is all that ties it to a call.
struct SocketPacketRespondDTO {
  MethodType Type{};
  JsonValue Data;
  QString Error;
};
ZELMORA_RECORD(SocketPacketRespondDTO, Type, Data, Error);

/// Names the prizes of one celebration.
struct ClaimCelebrationRequest {
  std::int64_t groupId = 0;
};
ZELMORA_RECORD(ClaimCelebrationRequest, groupId);

/// A single-player room that was created or resumed.
struct SinglePlayerHokmRoomResponseDto {
  QString Tracker;  ///< Empty or blank when the room could not be made.
  std::vector<records::MatchParticipantInfo> Participants;
};
ZELMORA_RECORD(SinglePlayerHokmRoomResponseDto, Tracker, Participants);

/// An answer that is only a truth value.
struct BasicBooleanRespond {
  bool Respond = false;
};
ZELMORA_RECORD(BasicBooleanRespond, Respond);

/// An answer that is only a text.
struct BasicStringRespond {
  QString Respond;
};
ZELMORA_RECORD(BasicStringRespond, Respond);

}  // namespace zelmora::realtime
