#include "support/journey/hokm_steps.h"

#include <algorithm>
#include <sstream>

#include "core/util/extensions.h"
#include "hokm/match/controller/game_manager.h"
#include "hokm/table/board/board_controller.h"
#include "hokm/table/score/trick_pos.h"
#include "realtime/owner/network_installer.h"
#include "session/store/init_data_store.h"
#include "standin/room/rooms.h"

namespace zelmora::test {
namespace {

using standin::HokmState;

constexpr QPointF CardCorner{0.1, 0.12};

// The scene's ranks are one lower than the server's, so rank 12 here becomes 13. Suits carry the
// same numbers on both sides.
standin::Card AsServerCard(hokm::HokmCardData card) {
  return {static_cast<int>(card.Suit), card.Rank + 1};
}

/// Of the hand's cards or of the board's.
template <class Views>
standin::Cards CardsOf(const Views& views) {
  standin::Cards cards;
  for (const hokm::CardController* view : views) cards.push_back(AsServerCard(view->Card()));
  return cards;
}

std::string Names(const standin::Cards& cards) {
  std::string names;
  for (const standin::Card card : cards) names += (names.empty() ? "" : " ") + NameOf(card);
  return names;
}

hokm::DeckController& LocalHand(Journey& journey) {
  // The first of the seats is the local player's.
  return *journey.Get<hokm::Seats>().front()->Deck();
}

void AdvanceUntilOrThrow(Journey& journey, const char* what, const std::function<bool()>& condition) {
  if (!journey.AdvanceUntil(condition, 120s)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

/// What both sides of the comparison list. Teams are ours first.
struct TableFacts {
  // Indexed by the server's seat numbers.
  std::array<standin::Cards, standin::SeatCount> Hands;
  standin::Cards Trick;
  std::size_t VisibleCards = 0;
  // Stays -1 when no seat is marked as the trump caller, just as a trump of 0 means that none is
  // shown.
  int Hakem = -1;
  int Trump = 0;
  std::array<int, 2> Tricks{};
  std::array<int, 2> Scores{};

  std::string Describe() {
    std::ostringstream text;
    for (standin::Cards& hand : Hands) {
      // Sorts in place, so the order in which a hand is laid out makes no difference to the
      // comparison. The trick is left unsorted, so its order does count.
      std::ranges::sort(hand);
      text << "hand: " << Names(hand) << '\n';
    }
    text << "trick: " << Names(Trick) << "\nvisible cards: " << VisibleCards << "\nHakem: " << Hakem
         << "\ntrump: " << Trump << "\ntricks: " << Tricks[0] << '-' << Tricks[1] << "\nscore: " << Scores[0] << '-'
         << Scores[1];
    return text.str();
  }
};

}  // namespace

hokm::GameManager& HokmTable() {
  hokm::GameManager* table = hokm::GameManager::Instance();
  if (!table) throw std::runtime_error("The scene has no Hokm table.");
  return *table;
}

const hokm::Logic& HokmModel() {
  const hokm::Logic* model = HokmTable().Model();
  if (!model) throw std::runtime_error("The Hokm table has not started its match.");
  return *model;
}

void SitDownAt(Journey& journey, int roomId, bool asFriendlyMatch) {
  auto& network = journey.Get<realtime::NetworkInstaller>();
  std::vector<records::MatchParticipant> participants;
  QString trackerId;
  // Listening starts before the request goes out, so that a match found at once is not missed. The
  // handler writes to this function's locals, so the subscription must not outlive them.
  const Subscription matched =
      network.MatchmakingManager()->OnTrackerEnd.Listen([&](const auto& found, const auto& id) {
        participants = found;
        trackerId = id;
      });
  journey.Await(network.MatchmakingManager()->RequestMatch(roomId));
  AdvanceUntilOrThrow(journey, "a match", [&] { return !trackerId.isEmpty(); });

  const auto& rooms = journey.Get<session::InitDataStore>().GameInitData()->Rooms;
  auto& scenes = journey.Get<core::SceneManager>();
  // Has to be set before the scene loads. The room is looked up in the player's initial data and
  // dereferenced, so `roomId` must be listed there.
  scenes.SetGameScenePrerequisite(*core::Extensions::FindBy(rooms, roomId, &records::RoomsDTO::id), 0, asFriendlyMatch,
                                  trackerId, {});
  // The table exists only once the scene has loaded, so it is given its match from this handler.
  // The subscription stays alive until WaitForScene returns.
  const Subscription loaded = Stage::Current().SceneLoaded.Listen([&](const QString&) {
    if (hokm::GameManager* table = hokm::GameManager::Instance()) {
      table->InitOnline(nullptr, network.Api(), trackerId, participants);
    } else {
      ADD_FAILURE() << "The game scene has no Hokm table.";
    }
  });
  scenes.LoadSceneAsync(core::Scenes::Game, true, true);
  journey.WaitForScene(core::Scenes::Game);
}

void WaitForTurn(Journey& journey) {
  AdvanceUntilOrThrow(journey, "the player's turn", [&] {
    hokm::DeckController& hand = LocalHand(journey);
    // A card being dealt or played may have another parent or still be moving, and a tap aimed at
    // it could miss.
    const auto rests = [&](hokm::CardController* card) {
      return card->parentItem() == &hand && !Animate(card).IsRunning();
    };
    // Asking for at least one playable card also rules out an empty hand, for which the check that
    // all cards rest would hold trivially.
    return std::ranges::any_of(hand.Cards(), &hokm::CardController::IsPlayable) && !Animate(&hand).IsRunning() &&
           std::ranges::all_of(hand.Cards(), rests);
  });
}

std::string ShownHand(Journey& journey) {
  std::vector<hokm::CardController*> cards = LocalHand(journey).Cards();
  // Sorts a copy of the list from left to right as drawn, leaving the hand's own order alone.
  std::ranges::sort(cards, {}, [](hokm::CardController* card) { return Transform(card).WorldPosition().x(); });
  return Names(CardsOf(cards));
}

QQuickItem* CardInHand(Journey& journey, const std::string& name) {
  for (hokm::CardController* card : LocalHand(journey).Cards()) {
    // Compares by the server's names, so a card picked from the server's state can be found in the
    // scene.
    if (NameOf(AsServerCard(card->Card())) == name) return card;
  }
  throw std::invalid_argument("The hand has no " + name + ": " + ShownHand(journey));
}

void TapCard(Journey& journey, const std::string& name) {
  journey.Tap(CardInHand(journey, name), CardCorner);
}

void DragCard(Journey& journey, const std::string& name, const QString& target) {
  journey.Drag(journey.PointOf(CardInHand(journey, name), CardCorner), journey.PointOf(journey.WaitFor(target)));
}

void ChooseTrump(Journey& journey, int trump) {
  const QString button = Format(u"TrumpSelectDialog/Trump{0}", trump);
  const auto chosen = [&] { return journey.Server().Rooms().Received("TrumpSelectCmd").size(); };
  // Commands from earlier rounds stay in the list, so success is a count that grows rather than a
  // list that is not empty.
  const std::size_t before = chosen();
  // The buttons take no taps until the last has made its entrance.
  AdvanceUntilOrThrow(journey, "the trump dialog", [&] {
    if (QQuickItem* item = journey.Find(button)) journey.Tap(item);
    return chosen() > before;
  });
}

void PlayACard(Journey& journey, bool byDrag) {
  WaitForTurn(journey);
  const standin::Rooms& rooms = journey.Server().Rooms();
  // Plays the highest legal rank whatever the suit, and the first such card on a tie. The server
  // must be waiting for a card, as there is no maximum of an empty list.
  const std::string card = NameOf(std::ranges::max(rooms.Hokm().LegalCards(), {}, &standin::Card::Rank));
  const std::size_t played = rooms.Received("PlayCardCmd").size();
  if (byDrag) {
    DragCard(journey, card);
  } else {
    TapCard(journey, card);
    // Without dragging, a card takes two taps to play, with a short pause between them.
    journey.Advance(100ms);
    TapCard(journey, card);
  }
  // Exactly one more command must have arrived. None means that the input was ignored, and two
  // mean that the card was sent twice.
  if (rooms.Received("PlayCardCmd").size() != played + 1) throw std::runtime_error("The player could not play " + card);
}

void PlayMatch(Journey& journey) {
  const standin::Rooms& rooms = journey.Server().Rooms();
  // Alternates between taps and drags so that one match covers both. A trump call counts as a turn
  // too: if it comes first, the card after it is dragged.
  for (bool byDrag = false;; byDrag = !byDrag) {
    AdvanceUntilOrThrow(journey, "a move", [&] { return rooms.AwaitsPerson() || rooms.Game().IsFinished(); });
    if (rooms.Game().IsFinished()) return;
    if (rooms.Hokm().Now == HokmState::Phase::CallingTrump) {
      // Names the suit of the first card in the person's hand as the server holds it, so the
      // person has at least one trump.
      ChooseTrump(journey, rooms.Hokm().Hands.at(rooms.PersonSeat()).front().Suit);
    } else {
      PlayACard(journey, byDrag);
    }
  }
}

std::string ShownTable(Journey& journey) {
  TableFacts facts;
  for (const hokm::PlayerController* seat : journey.Get<hokm::Seats>()) {
    // Partners are numbered next to each other: team 0 has seats 0 and 1, and team 1 has seats 2
    // and 3.
    const int serverSeat = 2 * seat->Address().TeamIndex + seat->Address().PlayerIndex;
    facts.Hands.at(serverSeat) = CardsOf(seat->Deck()->Cards());
    if (seat->IsTrumpCaller()) facts.Hakem = serverSeat;
  }
  const auto* board = journey.Find<hokm::BoardController>();
  facts.Trick = CardsOf(board->PlayedCards());
  const auto cards = board->findChildren<hokm::CardController*>();
  // The search covers all descendants of the board, so a card left behind or wrongly shown raises
  // the count above what the server expects.
  facts.VisibleCards = std::ranges::count_if(cards, &QQuickItem::isVisible);
  if (const QQuickItem* trump = journey.Find(u"TrumpSuit"_s)) {
    // The picture's name ends in the suit's digit. Without the item the trump stays 0.
    facts.Trump = trump->property("source").toString().right(1).toInt();
  }
  facts.Tricks = {static_cast<int>(journey.FindAll(u"OurTricks/Trick"_s).size()),
                  static_cast<int>(journey.FindAll(u"TheirTricks/Trick"_s).size())};
  facts.Scores = {journey.Find(u"Ours/Score"_s)->property("text").toInt(),
                  journey.Find(u"Theirs/Score"_s)->property("text").toInt()};
  return facts.Describe();
}

std::string ServerTable(Journey& journey) {
  const HokmState& state = journey.Server().Rooms().Hokm();
  const int seat = journey.Server().Rooms().PersonSeat();
  const int us = HokmState::TeamOf(seat);
  // Only the person's own hand and the trick should be visible: 12 cards in hand and 3 on the
  // table make 15. The other hands are still listed, because the scene's card data is compared for
  // every seat.
  TableFacts facts{.Hands = state.Hands,
                   .VisibleCards = state.Hands.at(seat).size() + state.Trick.size(),
                   .Hakem = state.Hakem,
                   .Trump = state.Now == HokmState::Phase::Playing ? state.Trump : 0,
                   .Tricks = {state.Tricks.at(us), state.Tricks.at(1 - us)},
                   .Scores = {state.Scores.at(us), state.Scores.at(1 - us)}};
  for (const HokmState::Play& play : state.Trick) facts.Trick.push_back(play.Played);
  return facts.Describe();
}

}  // namespace zelmora::test
