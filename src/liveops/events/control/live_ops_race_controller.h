#pragma once

#include "liveops/events/control/live_ops_type_controller.h"

namespace zelmora::liveops {

/// The race: a bucket of players, of whom the first to reach the goal wins.
class LiveOpsRaceController final : public LiveOpsTypeController {
 public:
  using LiveOpsTypeController::LiveOpsTypeController;

  [[nodiscard]] int Type() const override { return RaceKind; }
  Task<> OnButtonClickedAsync(LiveOpsButtonState state) override;
  Task<> OnLiveDataAsync(records::LiveOpsLiveBucketStateDTO data) override;

 private:
  void UpdateModel(const records::ActiveLiveOpsDTO& event) override;
  void OpenStartDialog(bool isSearching) override;
  void OpenViewDialog() override;
  void HandleMetaData(const records::LiveOpsDTO& details) override;

  [[nodiscard]] bool IsButtonIn(LiveOpsButtonState state) const;
  void ShowNoOpponentMessage();
  /// Shows the race once the player has answered the quit question, if it is open.
  Task<> ShowViewAfterQuitQuestion();
  /// Lets the points that the player has not seen yet fly into the button.
  Task<> SplashScore(int score, records::ETrumpSuit suit);

  bool _isViewWaiting = false;
};

/// The controller for a kind code; none for a kind that the client cannot show.
[[nodiscard]] Owned<LiveOpsTypeController> CreateTypeController(int type, LiveOpsController& context,
                                                                const LiveOpsServices& services);

}  // namespace zelmora::liveops
