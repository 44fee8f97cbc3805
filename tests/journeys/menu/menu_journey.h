#pragma once

#include <functional>

#include <boost/json.hpp>
#include <gmock/gmock.h>

#include "core/prefs/prefs.h"
#include "session/wallet/wallet.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "support/journey/go_fish_steps.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"
#include "ui/currency/stat_view_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::test {

/// The rooms of the stand-in's lobby that these journeys use.
inline constexpr int FirstRoom = 1;
inline constexpr int SinglePlayerRoom = 8;
inline constexpr int FirstRoomFee = 50;

/// A journey through the menu, in English unless it says otherwise.
class MenuJourney : public Journey {
 protected:
  MenuJourney() { Speak(Tongue::English); }

  testing::AssertionResult Shows(const QString& key) { return ShowsBeneathOffers(Translate(key)); }

  /// Lets time pass until the text is on the screen, closing the offers that the menu stacks over it.
  testing::AssertionResult ShowsBeneathOffers(const QString& text) {
    const auto isShown = [&] {
      Get<ui::IDialogManager>().CloseDialog(ui::DialogType::DailyRewardNotify);
      Get<ui::IDialogManager>().CloseDialog(ui::DialogType::LimitedTimeOfferPromotion);
      return ShowsText(text);
    };
    if (AdvanceUntil(isShown, 20s)) {
      // A message box has its text a frame before it takes its place.
      Advance(100ms);
      if (isShown()) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The screen shows: " << TextOf().toStdString();
  }

  int Counter(const QString& name) { return qobject_cast<ui::StatViewManagerManager*>(WaitFor(name))->Value(); }
  int Balance(session::CurrencyType currency) { return Get<session::Wallet>().Balance(currency); }
  int Requests(std::string_view name) { return Server().Log().Count(name); }

  void OpenFromSettingsMenu(const QString& entry) {
    Tap(u"HeaderSettingsButton"_s);
    Tap(u"SettingsMenu/"_s + entry);
  }

  /// Adds a notice of the kind that pops up.
  void AddPopup(int id, const std::string& message, int frequency = 0, boost::json::array buttons = {}) {
    Server().Content()["Notices"].as_array().push_back(boost::json::object{{"id", id},
                                                                           {"notice_type", 0},
                                                                           {"show_frequency", frequency},
                                                                           {"title_english", "Notice"},
                                                                           {"message_english", message},
                                                                           {"buttons", std::move(buttons)}});
  }

  /// Plays a match of one trick, which the player wins, and leaves its end for the menu. `atTheTable` runs once the
  /// player has sat down.
  void WinAMatchOfOneTrick(const std::function<void()>& atTheTable = {}) {
    Server().Rooms().Script() = {.FirstSeat = 0,
                                 .Deals = {{.Hands = {standin::WholeSuit(standin::Card::Spades)}}},
                                 .TricksPerRound = 1,
                                 .HandPerMatch = 1};
    EnterRoom(*this, FirstRoom);
    if (atTheTable) atTheTable();
    PlayMatch(*this);
    Tap(u"EndGameDialog/Continue"_s);
  }

  /// Leaves a level-up prize of so many coins waiting on the server.
  void AwardLevelPrize(const boost::json::value& level, int coins) {
    Player().AwardPrize(0, level, boost::json::array{{{"Type", 1}, {"Data", std::to_string(coins)}}}, Server().Now());
  }
};

}  // namespace zelmora::test
