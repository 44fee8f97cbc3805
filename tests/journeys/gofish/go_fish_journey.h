#pragma once

#include <algorithm>

#include "gofish/scene/game_manager.h"
#include "standin/gofish/go_fish_wire.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "support/journey/go_fish_steps.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

namespace wire = standin::go_fish_wire;

/// The player is seat 1 and asks first. They hold three sevens; seat 3 has the fourth and seat 2 has none.
template <class Base>
class GoFishTableOf : public Base {
 protected:
  static constexpr int Me = 1;
  static constexpr int Fee = 50;

  GoFishTableOf() {
    using standin::ParseCards;
    // Roya of the regulars, on her own phone, spelled as the screen's language spells her.
    this->PlayOnOwnPhone("00000000-0000-4000-8000-00000000a0e5");
    this->Player().Name = this->Settings.defaultLanguage == u"English"_s ? "Roya" : "رؤیا";
    // A young woman's face, which no one else at the table wears.
    this->Player().Equipped.Avatar = 105;
    this->Player().OwnedItems.insert(105);
    this->Server().Matchmaking().FirstSeat = Me;
    this->Server().Matchmaking().BotWait = 0s;
    Rooms().Script().FirstSeat = Me;
    Rooms().Script().Deals = {{.Hands = {ParseCards("2H 3H 4H 5H 6H"), ParseCards("KS 7H 7D QD 7C"),
                                         ParseCards("QH QC 8H 9H 10H"), ParseCards("7S 2C 3C 4C 5C")},
                               .Pile = ParseCards("AS KH")}};
  }

  standin::Rooms& Rooms() { return this->Server().Rooms(); }
  gofish::GameManager& Game() { return *this->template Find<gofish::GameManager>(); }
  gofish::PlayerController& Seat(int seat) { return *this->template Find<gofish::UIManager>()->SeatOf(seat); }
  gofish::DeckCardsView& Pile() { return this->template Get<gofish::DeckCardsView>(); }
  int Coins() { return this->template Get<session::Wallet>().Balance(session::CurrencyType::Coin); }
  const core::GameSceneToMainMenuData& HandedToMenu() {
    return this->template Get<core::SceneManager>().SceneChangeDataContainer().GameSceneToMainMenuData;
  }

  void SitDown() {
    EnterRoom(*this, GoFishRoom);
    ASSERT_TRUE(this->AdvanceUntil([this] { return Rooms().AwaitsPerson(); }));
    this->Advance(1s);
  }

  void Ask(int rank, int seat) {
    PickRank(*this, rank);
    TapSeat(*this, seat);
  }

  void WaitForCommand(std::string_view name, std::size_t count = 1) {
    ASSERT_TRUE(this->AdvanceUntil([&] { return Rooms().Sent(name).size() >= count; })) << name;
  }

  /// Stops the server, lets the table come to rest, and expects it to show what the server holds.
  void ExpectTableToComeRight() {
    Rooms().Hold();
    this->Advance(6s);
    EXPECT_TRUE(Game().IsGameSync());
    EXPECT_EQ(Game().Mirror().GetSyncGameHash().toStdString(), Rooms().GoFish().Hash());
    ExpectTableShowsMirror();
  }

  /// Every card of the mirror is in its hand or in the pile, and the table shows no other.
  void ExpectTableShowsMirror() {
    const gofish::ClientLogic& mirror = Game().Mirror();
    std::size_t held = 0;
    for (const gofish::GoFishPlayer& player : mirror.Players()) {
      gofish::CardList shown;
      for (const gofish::HandCardView* card : Seat(player.Index()).Deck().Cards()) {
        shown.push_back(card->CardData());
        EXPECT_EQ(card->IsFacedFront(), player.Index() == Me);
      }
      EXPECT_THAT(shown, testing::UnorderedElementsAreArray(player.Hand)) << "seat " << player.Index();
      EXPECT_EQ(Seat(player.Index()).property("scoreText").template value<ui::CustomText*>()->Text(),
                QString::number(mirror.ScoreOf(player.Index())));
      held += player.Hand.size();
    }
    EXPECT_EQ(this->FindAll(u"HeldCard"_s).size(), held);
    EXPECT_EQ(std::ssize(this->FindAll(u"PondCard"_s)), mirror.DeckCount());
  }
};

using GoFishJourney = GoFishTableOf<Journey>;

}  // namespace zelmora::test
