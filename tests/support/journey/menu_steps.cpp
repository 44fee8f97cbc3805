/*
 * Walks the main menu from the client's start to a room's table. `EnterRoom` joins the steps: it
 * waits for the menu, closes the dialogs, and lets `PressEnter` browse to the room and tap its
 * button. Rooms are looked up in the client's own lobby data, so that data must have arrived
 * before a room is named.
 */
#include "support/journey/menu_steps.h"

#include "core/prefs/prefs.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "menu/rooms/tables_ui_controller.h"
#include "platform/tween/transform.h"
#include "session/store/init_data_store.h"
#include "standin/shop/shop.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::test {
namespace {

records::RoomsDTO LobbyRoom(Journey& journey, int roomId) {
  const auto& rooms = journey.Get<session::InitDataStore>().GameInitData()->Rooms;
  if (const auto* room = core::Extensions::FindBy(rooms, roomId, &records::RoomsDTO::id)) return *room;
  throw std::invalid_argument("The lobby has no room " + std::to_string(roomId));
}

}  // namespace

// Closing one dialog may let the next one open, so time passes before each new look. The loop ends
// at the first look that finds no dialog.
void DismissPrompts(Journey& journey) {
  journey.Advance(100ms);
  while (auto* dialog = journey.Find<ui::Dialog>()) {
    dialog->Close();
    journey.Advance(50ms);
  }
}

// The due time is set on the server's clock, in the state of the player's account, which `Player`
// creates if need be.
void PostponeDailyReward(Journey& journey) {
  journey.Server().Shop().Rewards().StateOf(journey.Player()).NextDailyReward = journey.Server().Now() + 5h;
}

void StartAtHome(Journey& journey) {
  journey.StartToMenu();
  DismissPrompts(journey);
}

// The back button and the mode selector are used if they are on the screen, so this also works
// from a page below the home page. An unknown room throws rather than sliding on without end.
void BrowseToRoom(Journey& journey, int roomId) {
  if (journey.IsShown(u"HeaderBackButton"_s)) journey.Tap(u"HeaderBackButton"_s);
  if (journey.IsShown(u"ModeSelector"_s)) {
    const bool isOnline = LobbyRoom(journey, roomId).matchCategoryType == records::MatchCategoryType::Online;
    journey.Tap(isOnline ? u"OnlinePlay"_s : u"SinglePlay"_s);
  }
  auto* carousel = qobject_cast<menu::TablesUIController*>(journey.WaitFor(u"HomePage/Carousel"_s));
  const auto cards = carousel->findChildren<menu::TableViewManager*>();
  // A destroyed view can still be among the carousel's children, and it must not be taken for the
  // room's card.
  const auto isWanted = [roomId](auto* card) {
    return !card->IsDestroyed() && card->objectName() == Format(u"Room{0}", roomId);
  };
  const auto wanted = std::ranges::find_if(cards, isWanted);
  if (wanted == cards.end()) throw std::invalid_argument("The carousel has no room " + std::to_string(roomId));
  // The card's being enabled is the sign that the carousel has reached it; until then each turn
  // slides one step nearer.
  while (!(*wanted)->isEnabled()) {
    // The rooms that come next lie on the reading side: to the right in English, to the left in Persian.
    const bool ahead = (Transform(*wanted).Offset().x() > 0) != localization::GameLocalization::IsRtl();
    // For a card at x = 300, English compares true with false and goes on to the next; Persian
    // compares true with true and goes back.
    journey.Tap(ahead ? u"Carousel/Next"_s : u"Carousel/Previous"_s);
    journey.WaitFor(u"Carousel/Enter"_s);
  }
}

// The tutorial's flag belongs to the game mode, not to the room, and is set before the button is
// tapped.
void PressEnter(Journey& journey, int roomId) {
  core::Prefs::TutorialFinished(LobbyRoom(journey, roomId).game_mode).Set(true);
  BrowseToRoom(journey, roomId);
  journey.Tap(u"Carousel/Enter"_s);
}

void EnterRoom(Journey& journey, int roomId) {
  if (!journey.IsRunning()) journey.Start();
  journey.WaitForScene(core::Scenes::MainMenu);
  DismissPrompts(journey);
  // The mode is read while the menu is still active, since the tap leaves for another scene and
  // with it another scope of services.
  const bool isHokm = LobbyRoom(journey, roomId).game_mode == records::GameMode::Hokm;
  PressEnter(journey, roomId);
  journey.WaitForScene(isHokm ? core::Scenes::Game : core::Scenes::GoFish);
}

}  // namespace zelmora::test
