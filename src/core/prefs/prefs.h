#pragma once

#include "core/prefs/pref.h"
#include "core/prefs/recover_room_data.h"
#include "core/region/check_region.h"
#include "platform/text/format.h"
#include "records/catalog.h"
#include "records/level.h"
#include "records/recovery_method.h"
#include "records/room.h"

namespace zelmora::core {

enum class LiveOpsScoreType { Splash, Car };
ZELMORA_ENUM(LiveOpsScoreType, Splash, Car);

extern template class RecordPref<RecoverRoomData>;
extern template class CachedPref<records::CatalogPackageVM>;
extern template class CachedPref<std::vector<records::LevelDTO>>;

/// Everything that the client remembers between runs: `Prefs::WinStrikes.Set(Prefs::WinStrikes.Get() + 1)`.
/// Installed games hold these keys, so each stays as it is spelt.
namespace Prefs {

inline const TextPref Language{u"HokmLanguage"_s};
inline const FlagPref IsSoundMute{u"SoundIsMute"_s};
inline const FlagPref IsMusicMute{u"IsMusicMute"_s};
inline const FlagPref IsChatMute{u"IsChatMute"_s};

inline const CachedPref<records::CatalogPackageVM> CatalogPackage{u"CatalogPackage"_s};
inline const CachedPref<std::vector<records::LevelDTO>> TrophyLevelsConfig{u"TrophyLevelsConfig"_s};
inline const CachedPref<std::vector<records::LevelDTO>> XpLevelsConfig{u"XpLevelsConfig"_s};
inline const RecordPref<CheckRegionRespond> RegionData{u"RegionData"_s};

inline const IdListPref SeenNewsIDs{u"SeenNewsIDs"_s};
inline const IdListPref SeenOneTimeNoticeIDs{u"SeenOneTimeNoticeIDs"_s};
inline const IdListPref SeenInboxIDs{u"SeenInboxIDs"_s};
/// Ids joined with ",".
inline const TextPref ShownPromotionIDs{u"ShownPromotionIDs"_s};
inline const FlagPref IsClickedOnVideoBefore{u"IsClickedOnVideoBefore"_s};

inline const TextPref RequestedEmailForLink{u"RequestedEmailForLink"_s};
inline const TextPref RequestedMobileForLink{u"RequestedMobileForLink"_s};
/// The earliest times at which another code may be requested.
inline const DatePref LinkEmailResendTime{u"LinkEmailResendTime"_s};
inline const DatePref LinkMobileResendTime{u"LinkMobileResendTime"_s};
inline const DatePref LinkEmailResendTimeForRecovery{u"LinkEmailResendTimeForRecovery"_s};
inline const DatePref LinkMobileResendTimeForRecovery{u"LinkMobileResendTimeForRecovery"_s};

inline const FlagPref IsTavrinCampaignSetBefore{u"IsTavrinCampaignSetBefore"_s};
inline const TextPref FCMToken{u"FCMToken"_s};
inline const FlagPref IsFCMTokenSentToServer{u"IsFCMTokenSentToServer"_s};

/// Consecutive wins.
inline const IntPref WinStrikes{u"WinStrikes"_s};
/// A room code that waits for the join tab.
inline const TextPref DeepLinkRoomCode{u"DeepLinkRoomCode"_s};
inline const RecordPref<RecoverRoomData> OnlineRecoverRoomData{u"RecoverRoomData"_s};
inline const RecordPref<RecoverRoomData> SinglePlayerRecoverRoomData{u"SinglePlayerRecoverRoomData"_s};

/// The score last shown for a kind of race.
inline IntPref LiveOpsPreviousScore(int eventType, LiveOpsScoreType scoreType) {
  return IntPref(Format(u"LiveOpsPreviousScore_{0}_{1}", eventType, scoreType));
}

inline FlagPref TutorialFinished(records::GameMode mode) {
  return FlagPref(u"Tutorial_Finished"_s + EnumName(mode));
}

/// The address entered for linking, while it waits for its code.
inline TextPref LinkAddress(records::RecoveryMethod method) {
  return TextPref(u"LinkAddress_"_s + EnumName(method));
}

/// Writes to the disk now, where a kill might come before the next turn of the event loop.
void Save();
/// Deletes every key and saves. The catalogue and the level tables stay in memory for the rest of the run.
void DeleteAll();

}  // namespace Prefs

}  // namespace zelmora::core
