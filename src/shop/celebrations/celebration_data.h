#pragma once

#include <QString>

#include "platform/vocabulary.h"
#include "records/celebration.h"

/// The drawings of the two celebration dialogs. A lookup that finds nothing gives the empty name.
namespace zelmora::shop::CelebrationData {

/// Whether a prize with this icon key gets a row. The keys are those of the wallet's currencies.
[[nodiscard]] bool DoesIconExist(const QString& key);
[[nodiscard]] QString GetItemIcon(const QString& key);
[[nodiscard]] QString GetArtWork(records::CelebrationReasonType reason);
/// Takes a room's table key, as "table_2".
[[nodiscard]] QString GetGameRoom(const QString& key);

}  // namespace zelmora::shop::CelebrationData
