#include "support/journey/menu_steps.h"

namespace zelmora::test {
namespace {

class MenuScreens : public BilingualJourney {};

TEST_P(MenuScreens, TheLobby) {
  StartAtHome(*this);
  Screenshot(u"menu_home"_s);
  BrowseToRoom(*this, 2);
  Screenshot(u"menu_rooms"_s);
  Tap(u"Room2/Info"_s);
  Advance(700ms);
  Screenshot(u"menu_room_info"_s);
  BrowseToRoom(*this, 4);
  Screenshot(u"menu_room_locked"_s);
  PressEnter(*this, 1);
  Advance(2500ms);
  Screenshot(u"menu_matchmaking"_s);
}

ZELMORA_IN_BOTH_LANGUAGES(MenuScreens);

}  // namespace

}  // namespace zelmora::test
