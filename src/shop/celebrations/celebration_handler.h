#pragma once

#include <functional>

#include "session/store/init_data_store.h"
#include "shop/celebrations/celebration_dto_updater.h"
#include "shop/celebrations/celebration_records.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::shop {

/// The menu's queue of celebrations: first those with prizes to claim, then the unlocked items.
class CelebrationHandler : public Owner {
 public:
  void Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager, CelebrationDtoUpdater& updater,
            const ui::IPagesManager& pagesManager);

  /// Whether a record waits that has something to show.
  [[nodiscard]] bool DoesHaveCelebrateDto() const;
  /// Shows what waits and what arrives later. `onFinished` is called each time that the list is found empty.
  void CheckForCelebration(std::function<void()> onFinished);

 private:
  /// Ends the run that is under way, so that two never take turns on the screen.
  void StartRun();
  Task<> Run(CancellationToken overtaken);
  /// Until the player is on the bare lobby, with no dialog but a celebration's own over it.
  Task<> UntilTheLobbyIsFree(CancellationToken overtaken);
  [[nodiscard]] bool IsCelebrating() const;
  [[nodiscard]] bool IsSearchingForMatch() const;
  bool CheckForCelebrations();
  void CheckForUnlockables();
  void OnClaimedAnItemInCelebration(const CelebrationRecord& record);
  void OnClaimedAnItemInUnlockable(const CelebrationPrizes& prizes);
  [[nodiscard]] CelebrationRecords Waiting(records::CelebrationType type) const;
  [[nodiscard]] CelebrationRecords& Records() const { return _initData->GameInitData()->CelebrateDtos; }

  session::InitDataStore* _initData = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  CelebrationDtoUpdater* _celebrationDtoUpdater = nullptr;
  const ui::IPagesManager* _pagesManager = nullptr;
  std::function<void()> _onFinished;
  CancellationSource _run;
};
using ICelebrationChecker = CelebrationHandler;

}  // namespace zelmora::shop
