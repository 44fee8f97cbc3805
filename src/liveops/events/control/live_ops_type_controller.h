#pragma once

#include <optional>

#include "liveops/events/buttons/live_ops_button_factory.h"
#include "realtime/calls/server_services.h"
#include "realtime/events/event_socket_services.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::liveops {

class LiveOpsController;

/// What the client holds of one kind of event.
struct LiveOpsModel {
  records::ActiveLiveOpsDTO ActiveDto;
  /// None until they have been fetched.
  std::optional<records::LiveOpsDTO> DetailsDto;
  /// None for an event that had ended when it was first listed.
  Ref<LiveOpsButton> Button;
};

/// The parts of the menu that an event is shown through.
struct LiveOpsServices {
  const LiveOpsConfig* Config = nullptr;
  const LiveOpsButtonFactory* ButtonFactory = nullptr;
  ui::IDialogManager* DialogManager = nullptr;
  ui::IMainMenuHeader* MainMenuHeader = nullptr;
  ui::ITouchBlock* TouchBlock = nullptr;
  ui::ISplashManager* SplashManager = nullptr;
  ui::IPagesManager* PagesManager = nullptr;
};

/// Shows one kind of event: owns its model and button, fetches its details, claims its prize and opens its dialogs.
/// Any refresh may tear it down, so each of its waits ends on its token.
class LiveOpsTypeController : public Owner {
 public:
  LiveOpsTypeController(LiveOpsController& context, const LiveOpsServices& services)
      : _context(context), _services(services) {}

  /// The kind code under which its dialogs are configured.
  [[nodiscard]] virtual int Type() const = 0;
  [[nodiscard]] const LiveOpsModel& Model() const { return _model; }

  /// Makes the model from the first record, and updates it from each later one.
  void EnsureModel(const records::ActiveLiveOpsDTO& event, bool isReachedEndTime);
  virtual Task<> OnButtonClickedAsync(LiveOpsButtonState state) = 0;
  virtual Task<> OnLiveDataAsync(records::LiveOpsLiveBucketStateDTO data) = 0;

  [[nodiscard]] bool IsStartDialogOpen() const;
  [[nodiscard]] bool IsViewDialogOpen() const;
  void CloseStartDialog();
  /// Shows the start dialog for the record that is held now.
  void RefreshAndOpenStart() { OpenStartDialog(_model.ActiveDto.JoinState != NotJoined); }
  Task<> RefreshAndOpenViewAsync();
  /// Fetches the details in the background, and opens the view of a race that has been decided.
  Task<> GetDetailedDto();
  /// Changes no balance: the server pays through a celebration.
  Task<> Claim();

 protected:
  virtual void UpdateModel(const records::ActiveLiveOpsDTO& event);
  virtual void OpenStartDialog(bool isSearching) = 0;
  virtual void OpenViewDialog() = 0;
  virtual void HandleMetaData(const records::LiveOpsDTO& /*details*/) {}

  /// These throw for a kind that has none configured.
  [[nodiscard]] ui::DialogType StartDialogType() const;
  [[nodiscard]] ui::DialogType ViewDialogType() const;
  void ShowDialog(ui::DialogType type, ui::IBeforeShowData data) const;

  LiveOpsController& _context;
  LiveOpsServices _services;
  LiveOpsModel _model;

 private:
  [[nodiscard]] const LiveOpsConfig::Entry& ConfigEntry(QStringView wantedDialog) const;
  /// False when the server has none to give.
  Task<bool> FetchDetailsAsync(CancellationToken cancel);
  Task<> ClaimPrize(CancellationToken cancel);

  bool _hasModel = false;
};

}  // namespace zelmora::liveops
