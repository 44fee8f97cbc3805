/*
 * Holds what the celebration dialogs and their queue share: choosing the records to show, removing
 * prizes from a record and claiming a prize group.
 */
#include "shop/celebrations/celebration_records.h"

#include <algorithm>

#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {

bool IsShownAs(const CelebrationRecord& record, records::CelebrationType type) {
  if (!record || record->celebrateType != type) return false;
  // A consumable record counts even without prizes; an unlockable one needs at least one prize of
  // the UnlockableKinds.
  return type == records::CelebrationType::Consumable ||
         std::ranges::find_first_of(record->celebrateMetas, UnlockableKinds, {}, &records::CelebrateMeta::prizeType) !=
             record->celebrateMetas.end();
}

void RemovePrizes(records::CelebrateDto& record, const CelebrationPrizes& prizes) {
  auto& all = record.celebrateMetas;
  // From the back, so that the prizes still to be compared keep their addresses.
  for (auto prize = all.end(); prize != all.begin();) {
    // Matches by address, so the pointers must lead into this very record. If the middle one of
    // three prizes goes, erase returns the place of the third, already checked, and the next
    // decrement reaches the first.
    if (std::ranges::count(prizes, &*--prize) > 0) prize = all.erase(prize);
  }
}

Task<bool> ClaimPrizeGroup(realtime::ServerServices* server, ui::IDialogManager* dialogs, std::int64_t groupId) {
  const auto answer = co_await server->ClaimCelebration({.groupId = groupId});
  if (!answer.HasError()) {
    if (!answer.Data) {
      // Only logged: the player sees no message, yet the caller gets false as after a refusal.
      core::Logger::LogError(u"The claim was answered without a result."_s);
      co_return false;
    }
    using enum records::ClaimResultType;
    const auto result = answer.Data->ResultType;
    if (result != NotFound && result != AlreadyClaimed && result != Error) co_return true;
  }
  dialogs->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(
      localization::LocalizationKeys::ServerError_Payment::RequestIsNotValid)));
  co_return false;
}

}  // namespace zelmora::shop
