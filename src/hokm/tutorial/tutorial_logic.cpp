/*
 * Runs the guided match as a loop of commands: a handler applies the arrived command to the table
 * and hands at most one next move to `Pace`, which waits and then processes the command that
 * reaches the next handler. The loop stands still at the trump choice and on the player's turns,
 * until the player's own command comes in. Before `UnlockWait` the waits end by step signals,
 * afterwards by the clock. `Script` supplies the first hand's deals and its first three tricks.
 */
#include "hokm/tutorial/tutorial_logic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

constexpr auto FreePace = 500ms;
constexpr int FirstDealSize = 5;
constexpr int ScriptedTrickCount = 3;

/// What one seat is dealt in the first hand, and what it plays to the first tricks.
struct ScriptedSeat {
  PlayerAddress Address;
  std::array<HokmCardData, FirstDealSize> FirstDeal;
  std::array<HokmCardData, 8> SecondDeal;
  std::array<HokmCardData, ScriptedTrickCount> Plays;
};

// The player wins with an ace, loses with a low trump, and then cuts the opponents' ace.
constexpr auto Script = [] {
  using enum Suit;
  // Between them the deals hold all 52 cards once, and each play is a card of its own seat. With
  // clubs as trump, {13, Diamonds} takes the first trick; {1, Clubs} then loses to {13, Clubs} of
  // seat {1, 0}, whose {13, Hearts} falls to {5, Clubs}, since the player is dealt no hearts.
  return std::array<ScriptedSeat, SeatCount>{{
      {.Address = {0, 0},
       .FirstDeal = {{{11, Clubs}, {13, Diamonds}, {1, Clubs}, {1, Spades}, {12, Clubs}}},
       .SecondDeal =
           {{{9, Spades}, {10, Diamonds}, {11, Spades}, {5, Clubs}, {6, Clubs}, {7, Spades}, {8, Clubs}, {8, Spades}}},
       .Plays = {{{13, Diamonds}, {1, Clubs}, {5, Clubs}}}},
      {.Address = {0, 1},
       .FirstDeal = {{{7, Diamonds}, {4, Clubs}, {2, Hearts}, {10, Spades}, {5, Hearts}}},
       .SecondDeal = {{{4, Hearts},
                       {5, Diamonds},
                       {6, Diamonds},
                       {10, Hearts},
                       {11, Hearts},
                       {12, Hearts},
                       {13, Spades},
                       {3, Clubs}}},
       .Plays = {{{7, Diamonds}, {4, Clubs}, {2, Hearts}}}},
      {.Address = {1, 0},
       .FirstDeal = {{{9, Diamonds}, {13, Clubs}, {13, Hearts}, {3, Hearts}, {12, Diamonds}}},
       .SecondDeal =
           {{{6, Spades}, {8, Hearts}, {9, Clubs}, {11, Diamonds}, {12, Spades}, {7, Clubs}, {1, Hearts}, {3, Spades}}},
       .Plays = {{{9, Diamonds}, {13, Clubs}, {13, Hearts}}}},
      {.Address = {1, 1},
       .FirstDeal = {{{1, Diamonds}, {2, Diamonds}, {3, Diamonds}, {4, Diamonds}, {2, Clubs}}},
       .SecondDeal =
           {{{4, Spades}, {6, Hearts}, {5, Spades}, {7, Hearts}, {8, Diamonds}, {9, Hearts}, {10, Clubs}, {2, Spades}}},
       .Plays = {{{1, Diamonds}, {2, Clubs}, {7, Hearts}}}},
  }};
}();

// The member pointer is `auto` because the two deals are arrays of different sizes, five and eight
// cards.
Deal ScriptedDeal(auto ScriptedSeat::* cards) {
  Deal deal;
  for (const ScriptedSeat& seat : Script) deal[seat.Address].assign((seat.*cards).begin(), (seat.*cards).end());
  return deal;
}

}  // namespace

TutorialLogic::TutorialLogic() : Logic(nullptr) {
  HokmCommandBus.SendThrough(this);
  HokmCommandBus.OnCommandArrived.Subscribe(this, [this](const HokmCommand& command) { OnCommand(command); });
}

InitCmd TutorialLogic::Opening(const QString& localUserId) {
  InitCmd init{
      .Teams = {{.Index = 0}, {.Index = 1}},
      .Config = {.TrumpCallTimeoutMs = 15'000, .PlayCardTimeoutMs = 15'000, .TricksPerRound = 7, .HandPerMatch = 1},
      .Sender = PlayerAddress::Server};
  for (const ScriptedSeat& seat : Script) {
    const bool isLocal = seat.Address == LocalPlayerAddress;
    const QString userId = isLocal ? localUserId : u"bot"_s + seat.Address.ToString();
    init.UserIdAddressMap[userId] = seat.Address;
    // Seats come in `Script` order, so a member's position agrees with its address: {1, 0} is the
    // first of team 1.
    init.Teams.at(static_cast<std::size_t>(seat.Address.TeamIndex))
        .Members.push_back(
            {.UserId = userId, .Address = seat.Address, .Type = isLocal ? EPlayerType::HUMAN : EPlayerType::BOT});
  }
  return init;
}

Task<> TutorialLogic::StepComplete(int count, std::chrono::milliseconds delay) {
  for (int given = 0; given < count; ++given) {
    // A signal that finds no move waiting is lost, not saved up. With a count of 3 and 750 ms,
    // signals fall at 0, 750 and 1500 ms.
    Signal();
    co_await Delay(delay, _cancellation.Token());
  }
}

void TutorialLogic::UnlockWait() {
  // The flag goes first: the move that `Signal` wakes starts the next wait inside that call, and
  // would otherwise wait for a signal again.
  _shouldWait = false;
  Signal();
}

CardList TutorialLogic::PlayableCards(std::span<const HokmCardData> cards, const HokmPlayer& player) const {
  // The tricks of both teams give the index into `Plays`: at one trick each the sum is 2, and the
  // third card is the only one on offer.
  const int tricks = TeamAt(0).Tricks + TeamAt(1).Tricks;
  if (TeamAt(0).Score + TeamAt(1).Score > 0 || tricks >= ScriptedTrickCount) return Logic::PlayableCards(cards, player);
  return {
      std::ranges::find(Script, player.Address, &ScriptedSeat::Address)->Plays.at(static_cast<std::size_t>(tricks))};
}

void TutorialLogic::Dispose() {
  // Waiting moves are cancelled before the table itself is disposed of, so that none goes on to
  // use it.
  _cancellation.Cancel();
  Logic::Dispose();
}

void TutorialLogic::OnInit(const InitCmd& cmd) {
  Init(cmd.Teams, cmd.Config);
  Pace([this] { return DealFirstCards(); });
}

void TutorialLogic::OnInitialDeal(const InitialDealCmd& cmd) {
  SetInitialDeal(cmd.InitialDeck);
  // `OnTrumpCaller` starts no move, so the table then stands still until the player's trump
  // arrives.
  Pace([] { return TrumpCallerCmd{.Caller = LocalPlayerAddress, .Sender = PlayerAddress::Server}; });
}

void TutorialLogic::OnTrumpSelect(const TrumpSelectCmd& cmd) {
  SetTrump(cmd.Trump);
  Pace([this] { return DealRest(); });
}

void TutorialLogic::OnSecondDeal(const SecondDealCmd& cmd) {
  SetSecondDeal(cmd.Cards);
  // Cleared only now, since `DealRest` still reads it; a later hand is drawn without the script.
  _fixedDeal = false;
  PassTurn();
}

void TutorialLogic::OnPlayCard(const PlayCardCmd& cmd) {
  PlayCard(cmd.HokmCardData, cmd.Sender);
  if (std::ssize(Board.PlayedCards) < PlayerCount()) return PassTurn();
  Pace([this] { return RoundResultCmd{.Winner = DecideTrick(), .Sender = PlayerAddress::Server}; });
}

void TutorialLogic::OnRoundResult(const RoundResultCmd& cmd) {
  RoundResult(cmd.Winner);
  const Team& winners = TeamAt(cmd.Winner.Value.Address.TeamIndex);
  if (winners.Tricks < CurrentConfig().TricksPerRound) return PassTurn();
  Pace([team = winners.Index] {
    return HandResultCmd{.WinnerTeamIndex = team, .NewScore = 1, .Sender = PlayerAddress::Server};
  });
}

void TutorialLogic::OnHandResult(const HandResultCmd& cmd) {
  HandResult(cmd.WinnerTeamIndex, WinStatus::Normal);
  // The return type is spelled out because the branches give different command types.
  Pace([this, team = cmd.WinnerTeamIndex]() -> HokmCommand {
    if (TeamAt(team).Score < CurrentConfig().HandPerMatch) return DealFirstCards();
    return EndGameCmd{.WinnerTeamIndex = team, .Sender = PlayerAddress::Server};
  });
}

void TutorialLogic::OnSync(const SyncCmd&) {
  throw std::logic_error("A table without a server cannot be synchronised.");
}

Task<> TutorialLogic::Pace(std::function<HokmCommand()> move) {
  co_await WaitLock();
  HokmCommandBus.Process(move());
}

Task<> TutorialLogic::WaitLock() {
  if (!_shouldWait) return Delay(FreePace, _cancellation.Token());
  // There is one slot for a waiting move, so a handler must not start a second `Pace` while one
  // still waits.
  return WithCancellation(_stepCompleted.emplace().GetTask(), _cancellation.Token());
}

// The move that wakes up starts the next wait inside this call, so the source is taken out first.
void TutorialLogic::Signal() {
  if (const auto waiting = std::exchange(_stepCompleted, std::nullopt)) waiting->SetResult();
}

void TutorialLogic::PassTurn() {
  // On the player's turn nothing is queued; the card comes back through `SendMessage`, and
  // `OnPlayCard` carries on.
  if (TurnIndex().Address() != LocalPlayerAddress) Pace([this] { return BotPlay(); });
}

InitialDealCmd TutorialLogic::DealFirstCards() {
  return {.InitialDeck = _fixedDeal ? DrawSpecific(ScriptedDeal(&ScriptedSeat::FirstDeal)) : DrawForAll(FirstDealSize),
          .Sender = PlayerAddress::Server};
}

SecondDealCmd TutorialLogic::DealRest() {
  // With 32 cards left and four players, each draws 8, as in the script.
  return {.Cards = _fixedDeal ? DrawSpecific(ScriptedDeal(&ScriptedSeat::SecondDeal))
                              : DrawForAll(Board.DeckCount() / PlayerCount()),
          .Sender = PlayerAddress::Server};
}

// A bot that has a choice never takes the last of its playable cards.
PlayCardCmd TutorialLogic::BotPlay() const {
  const HokmPlayer& bot = PlayerAt(TurnIndex().Address());
  const CardList playable = PlayableCards(bot.Deck, bot);
  const int choice = Random::Shared().Range(0, static_cast<int>(playable.size()) - 1);
  return {.HokmCardData = playable.at(static_cast<std::size_t>(choice)), .Sender = bot.Address};
}

}  // namespace zelmora::hokm
