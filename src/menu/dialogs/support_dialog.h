#pragma once

#include <QQuickItem>

#include "core/region/region_detection.h"
#include "session/store/init_data_store.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::menu {

/// The ways to reach support, and the hidden control with which support has a player wipe the device's data.
class SupportDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, telegramSection)
  /// The game's version and the player's id, which support asks for.
  ZELMORA_PROPERTY(QString, identity, Identity)

 public:
  using Dialog::Dialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Support; }

  Q_INVOKABLE void SendEmail();
  Q_INVOKABLE void OpenTelegram();
  Q_INVOKABLE void CheckClearDataCounterClicked();

 private:
  static constexpr int PressesToWipe = 10;

  void Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager,
            core::IRegionDetection& regionDetection);

  Injection _injection{this, &SupportDialog::Init};
  const session::InitDataStore* _initData = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  const core::IRegionDetection* _regionDetection = nullptr;
  int _clearDataCounter = PressesToWipe;
};

}  // namespace zelmora::menu
