#pragma once

#include "session/store/init_data_store.h"
#include "shop/freecoins/reward_countdown.h"
#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// The wheel's button on the home page, with the time until the next spin. Its template is `WheelShortcut`.
class WOFDisplayer : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::RewardCountdown, countdown)
  ZELMORA_PROPERTY(QList<int>, prizes, Prizes)

 private:
  void Init(session::InitDataStore& initData, ui::IPagesManager& pagesManager);
  void OnEnable() override { Display(); }
  void Display();

  Injection _injection{this, &WOFDisplayer::Init};
  session::InitDataStore* _initData = nullptr;
};

}  // namespace zelmora::shop
