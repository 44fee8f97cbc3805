#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/text/date_time.h"
#include "session/store/init_data_store.h"

namespace zelmora::shop {

/// Shows what it holds only while the daily reward is due. Its template is `DailyRewardShortcut`.
class DailyRewardButtonHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Init(session::InitDataStore& initData);
  Task<> ShowWhenDue(DateTime nextAvailableTime);

  Injection _injection{this, &DailyRewardButtonHandler::Init};
};

}  // namespace zelmora::shop
