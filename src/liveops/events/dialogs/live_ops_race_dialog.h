/*
 * Declares a dialog fed from two sides: injection supplies the services and the player's id, while
 * the opener passes the race and its helpers in one struct. Both must have arrived before the rows
 * are built, because each row combines the race with the player's id.
 */
#pragma once

#include <vector>

#include "liveops/events/track/live_ops_user_item.h"
#include "liveops/events/track/race_texts.h"
#include "session/catalogues/card_catalogues.h"
#include "session/store/init_data_store.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::liveops {

class LiveOpsController;

// The pointers are borrowed and must outlive the dialog. The opener has to set them: the touch
// block is dereferenced for each row, the controller on a win, and the pages manager when play is
// pressed.
struct LiveOpsRaceDialogShowData {
  ui::ITouchBlock* TouchBlock = nullptr;
  // Gives the members, goal, state, winner and end of the race, whereas the record below gives the
  // prizes and the kind to claim.
  records::LiveOpsDTO LiveOpsDto;
  records::ActiveLiveOpsDTO ActiveLiveOpsDto;
  LiveOpsController* ILiveOpController = nullptr;
  ui::IPagesManager* PagesManager = nullptr;
};

/// Shows a running or finished race, one row for each member, and claims the prize when the player has won.
class LiveOpsRaceDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, rowContainer)
  ZELMORA_REFERENCE(zelmora::liveops::LiveOpsMission, missionText)
  ZELMORA_REFERENCE(zelmora::liveops::LiveOpsCarCounter, goalText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, nameText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, tutorialButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, playButton)
  ZELMORA_PROPERTY(QString, suitPicture, SuitPicture)
  ZELMORA_PROPERTY(bool, won, Won, false)
  ZELMORA_PROPERTY(bool, lost, Lost, false)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::LiveOpsRaceView; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(ui::IDialogManager& dialogManager, session::InitDataStore& initData, session::CardsSuitContainer& suits);
  void ShowMission();
  void CreateRows();
  Task<> ApplyState(records::BucketState state);
  Task<> MoveCars();
  Task<> UpdateTimer();
  void OnPlayClicked();
  void OpenTutorial();

  // Members are initialised in order of declaration, so the null pointers below are set after this
  // one; what Init stores lasts only if it runs after construction.
  Injection _injection{this, &LiveOpsRaceDialog::Init};
  ui::IDialogManager* _dialogManager = nullptr;
  const session::CardsSuitContainer* _suits = nullptr;
  // Marks the player's own row and is compared with the winner to tell a win from a loss.
  QString _userId;
  LiveOpsRaceDialogShowData _showData;
  // Filled in rank order when the dialog opens, and walked again for each drive of the cars.
  std::vector<LiveOpsUserItem*> _rows;
};

}  // namespace zelmora::liveops
