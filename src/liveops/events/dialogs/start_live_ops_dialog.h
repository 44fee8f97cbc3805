#pragma once

#include <functional>

#include "realtime/events/event_socket_listeners.h"
#include "session/wallet/wallet.h"
#include "ui/currency/counter_hosts.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

struct LiveOpsRaceStartDialogShowData {
  /// Explains the race and offers nothing.
  bool AsTutorial = false;
  bool IsSearching = false;
  ui::IMainMenuHeader* MainMenuHeader = nullptr;
  records::ActiveLiveOpsDTO ActiveLiveOpsDTO;
  /// Is told how many coins the dialog has taken from the wallet.
  std::function<void(int fee)> OnJoinButtonClicked;
};

/// Presents a race, takes its fee and shows the search for opponents.
class StartLiveOpsDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, liveOpsName)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, liveOpsDescription)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, joinButtonText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, startLiveOpsButton)
  /// Always coins, whatever currency the event's price names.
  ZELMORA_PROPERTY(int, fee, Fee, 0)
  ZELMORA_PROPERTY(int, prize, Prize, 0)
  ZELMORA_PROPERTY(bool, searching, Searching, false)
  ZELMORA_PROPERTY(bool, tutorial, Tutorial, false)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::LiveOpsRaceStart; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(ui::IDialogManager& dialogManager, session::Wallet& wallet, realtime::EventSocketListeners& pushes);
  void OfferToJoin();
  void OnJoinClicked();
  /// False when the player is short of coins and has been sent to the shop.
  bool PayFee();

  Injection _injection{this, &StartLiveOpsDialog::Init};
  ui::IDialogManager* _dialogManager = nullptr;
  session::Wallet* _wallet = nullptr;
  LiveOpsRaceStartDialogShowData _showData;
};

}  // namespace zelmora::liveops
