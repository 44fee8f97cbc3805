#pragma once

#include "session/levels/level_config_handlers.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::session {

/// A fresh install that knows two leagues, listed out of order: 0 to 100 and 100 to 250.
class SessionTest : public test::LoopTest {
 protected:
  SessionTest() {
    TrophyLevelConfigHandler::SetTrophyLevelsConfig(
        {{.id = 20, .version = 3, .title = u"high"_s, .from_amount = 100, .to_amount = 250, .level_index = 1},
         {.id = 10, .version = 4, .title = u"low"_s, .from_amount = 0, .to_amount = 100, .level_index = 0}});
  }

  QStringList Calls(DeviceService service) { return install.Desktop.Log().Calls(service); }

  test::TestInstallation install;
};

}  // namespace zelmora::session
