/*
 * Turns what a seat's client sends into moves on the table, and answers that seat with refusals,
 * syncs and farewells. Text is parsed into a typed request, whose type picks the `Handle`
 * overload. A call or a card goes on to the game rules once phase, turn and rules allow it. A sync
 * request is noted in `_owedSyncs` first, because it may have to wait until a turn is open again.
 */
#include <algorithm>
#include <utility>

#include "standin/hokm/hokm_table.h"

namespace zelmora::standin {
namespace {

/// By `SenarioTags` code. Each has `PhrasesPerMood` numbered texts in the language packs.
enum class PhraseMood { Sad, Encouragement, Proud, Surprise, Taunt };
// Indexed by the value of `PhraseMood`, so both must keep the same order. A further mood also
// needs a higher bound for `Tag` in `hokm_wire::Read`, which admits 0 to 4.
constexpr std::array PhraseMoodNames{"Sad", "Encouragement", "Proud", "Surprise", "Taunt"};
constexpr int PhrasesPerMood = 2;

std::array<PhraseMood, 3> MoodsAfterCut(int seat, int cutter) {
  using enum PhraseMood;
  // Opponents are sorted out first, so the next line has only the cutter and the cutter's partner
  // to tell apart.
  if (HokmState::TeamOf(seat) != HokmState::TeamOf(cutter)) return {Surprise, Sad, Encouragement};
  return seat == cutter ? std::array{Proud, Taunt, Encouragement} : std::array{Encouragement, Taunt, Surprise};
}

}  // namespace

void HokmTable::Receive(int seat, const std::string& command) {
  // The text is parsed before anything is dispatched, so a malformed command throws before it can
  // touch the table. `Say` has no `Handle` overload and needs the compile-time branch.
  std::visit(
      [&]<typename Request>(Request request) {
        if constexpr (std::is_same_v<Request, hokm_wire::Say>) {
          if (Setup().SinglePlayer) throw ProtocolViolation("a single-player room has no chat");
          // The text is passed on unchanged, since `Say` carries nothing but the fact that the
          // form was valid. Chat from a seat without a person is dropped silently.
          if (IsPerson(seat)) Send(Everyone, command);
        } else {
          Handle(seat, request);
        }
      },
      hokm_wire::Read(command, seat));
}

void HokmTable::Handle(int seat, hokm_wire::CallTrump call) {
  if (_state.Now != HokmState::Phase::CallingTrump || AwaitedSeat() != seat || !IsPerson(seat)) {
    return RefuseMove(seat, "it is not this seat's call");
  }
  // `Read` lets through modes up to `TakNaras` because it does not know the room. The throw comes
  // before `AcceptMove`, so the call is still open afterwards.
  if (call.Trump > Card::Spades && !AllowsNoTrump()) throw ProtocolViolation("this room has no no-trump modes");
  AcceptMove(seat);
  CallTrump(call.Trump);
}

void HokmTable::Handle(int seat, hokm_wire::PlayCard play) {
  if (_state.Now != HokmState::Phase::Playing || AwaitedSeat() != seat || !IsPerson(seat)) {
    return RefuseAndResync(seat, "it is not this seat's turn");
  }
  // `LegalCards` takes no seat, so the turn has to be checked before its answer is used.
  if (std::ranges::count(_state.LegalCards(), play.Played) == 0) {
    return RefuseAndResync(seat, NameOf(play.Played) + " may not be played");
  }
  AcceptMove(seat);
  Play(play.Played);
}

// A client puts its card on the board before the echo, so one that came too late has to be taken back by a sync.
void HokmTable::RefuseAndResync(int seat, const std::string& reason) {
  RefuseMove(seat, reason);
  // The default request has `IsRoomRecovery` false. It takes the usual path, so this sync too may
  // be held back between results.
  if (IsPerson(seat) && !IsFinished()) Handle(seat, hokm_wire::AskForSync{});
}

void HokmTable::Handle(int seat, hokm_wire::AskForSync request) {
  // A departed seat hears the reason again instead of getting a sync. Before the start there is no
  // state to show, and the request is dropped.
  if (const auto departure = DepartureOf(seat)) return TellWhyGone(seat, *departure);
  if (!HasStarted()) return;
  // One slot per seat: a second request that arrives before the sync is sent replaces the first.
  _owedSyncs.at(seat) = request;
  // Shown now, a full trick or a decided hand would give somebody a turn that they do not have.
  if (!IsBetweenResults() || IsPaused()) SendOwedSyncs();
}

bool HokmTable::IsBetweenResults() const {
  return _state.Now == HokmState::Phase::Playing && !AwaitedSeat();
}

void HokmTable::SendOwedSyncs() {
  for (int seat = 0; seat < SeatCount; ++seat) {
    // The slot is emptied as it is read, so a request is answered once. The sync shows the state
    // at sending, not at asking.
    const auto request = std::exchange(_owedSyncs.at(seat), std::nullopt);
    if (!request) continue;
    const auto left = TimeLeft();
    // The time left is relative, but the client gets a due date, so it is added to the present UTC
    // time. Without a running limit the date stays empty.
    const auto due = left ? std::optional(UtcNow() + *left) : std::nullopt;
    Send(OnlySeat(seat), hokm_wire::Command("SyncCmd",
                                            {{"Sync", hokm_wire::SyncOf(_state, Setup().Seats, due)},
                                             {"IsRoomRecovery", request->IsRoomRecovery}},
                                            hokm_wire::Address(0)));
  }
}

void HokmTable::Handle(int seat, hokm_wire::Leave) {
  // The reply goes out while the seat is still at the table. In a single-player room it is the
  // whole effect.
  Send(OnlySeat(seat), hokm_wire::Command("LeaveRespondCmd", {}, hokm_wire::Address(0)));
  if (!Setup().SinglePlayer) Remove(seat, Departure::Left);
}

void HokmTable::AnnounceDeparture(int seat, Departure reason) {
  // The other seats hear nothing of somebody who never came. For `Left` they get a disconnect with
  // reason 1; for `Inactive` a kick with reason 1 comes first, then a disconnect with reason 0.
  if (reason == Departure::NeverCame) return TellWhyGone(seat, reason);
  const std::string address = hokm_wire::Address(seat);
  if (reason != Departure::Left) {
    Send(Everyone, hokm_wire::Command(
                       "KickCmd", {{"KickReason", reason == Departure::Inactive ? 1 : 0}, {"KickedAddress", address}}));
  }
  Send(~OnlySeat(seat), hokm_wire::Command("UserDisconnectCmd", {{"DcReason", reason == Departure::Left ? 1 : 0},
                                                                 {"DcUserAddress", address}}));
}

void HokmTable::TellWhyGone(int seat, Departure reason) {
  constexpr int JoinedAsBot = 0;
  constexpr int UserLeft = 5;
  constexpr int UserKicked = 6;
  const int message = reason == Departure::NeverCame ? JoinedAsBot : reason == Departure::Left ? UserLeft : UserKicked;
  Send(OnlySeat(seat), hokm_wire::Command("ServerMessageCmd", {{"MessageType", message}}));
}

void HokmTable::OfferPhrases(int seat, int cutter) {
  // Alternates the texts from trick to trick. With 12 entries in `Gone` and four seats, 12 / 4 = 3
  // and 3 % 2 + 1 = 2, so the cutter's first key is "Phrase/Proud2".
  const std::string variant = std::to_string(_state.Gone.size() / SeatCount % PhrasesPerMood + 1);
  boost::json::array options;
  for (const PhraseMood mood : MoodsAfterCut(seat, cutter)) {
    const int tag = static_cast<int>(mood);
    options.push_back(hokm_wire::PhraseOf(tag, std::string("Phrase/") + PhraseMoodNames.at(tag) + variant));
  }
  Send(OnlySeat(seat),
       hokm_wire::Command("SenarioOptionsCmd", {{"SenarioType", 0}, {"MessageOptions", std::move(options)}}));
}

}  // namespace zelmora::standin
