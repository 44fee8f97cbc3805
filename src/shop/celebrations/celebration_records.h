#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/vocabulary.h"
#include "realtime/calls/server_services.h"
#include "records/celebration.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::shop {

/// The queue and its dialogs share the records, and tell them apart by address: the server may send two alike.
using CelebrationRecord = std::shared_ptr<records::CelebrateDto>;
using CelebrationRecords = std::vector<CelebrationRecord>;
/// Prizes inside their records. They are good until one of those records changes.
using CelebrationPrizes = std::vector<const records::CelebrateMeta*>;

/// The prizes that can be shown as unlocked, in the order of their pages.
inline constexpr std::array UnlockableKinds{records::CelebrationPrizeType::Avatar,
                                            records::CelebrationPrizeType::CardPack,
                                            records::CelebrationPrizeType::Table};

/// Whether the record is of that type, and the type's dialog has something to show for it.
[[nodiscard]] bool IsShownAs(const CelebrationRecord& record, records::CelebrationType type);

/// Takes those of `prizes` that lie in the record out of it.
void RemovePrizes(records::CelebrateDto& record, const CelebrationPrizes& prizes);

/// Claims all the prizes of a record. False when the server did not grant them; a refusal is shown to the player.
Task<bool> ClaimPrizeGroup(realtime::ServerServices* server, ui::IDialogManager* dialogs, std::int64_t groupId);

}  // namespace zelmora::shop
