/*
 * Turns one scenario step, a JSON object, into actions on the rooms. Apply looks up each member's
 * name in a table, whose reader checks the value and returns a function that holds what it needs.
 * Nothing is done until every member has been read. Then the functions run together, either at
 * once or from a cue that waits for a command.
 */
#include <map>
#include <stdexcept>

#include "standin/room/rooms.h"

namespace zelmora::standin {
namespace {

using RoomArgument = boost::json::value;
using RoomAction = std::function<void()>;
/// Reads a member's value, so that a mistake shows when the file is loaded and not when its cue comes.
using RoomActionReader = RoomAction (*)(Rooms&, const RoomArgument&);

// Both ends are allowed. A text, or a fraction such as 2.5, makes to_number throw, which Apply
// reports like a number out of range.
int NumberBetween(const RoomArgument& value, int least, int most) {
  const int number = value.to_number<int>();
  if (number < least || number > most) throw std::invalid_argument("out of range");
  return number;
}

/// A text as it stands, anything else as its JSON.
std::string WireText(const RoomArgument& value) {
  return value.is_string() ? std::string(value.get_string()) : boost::json::serialize(value);
}

Deal ReadDeal(const RoomArgument& value) {
  Deal deal;
  for (const auto& member : value.as_object()) {
    if (member.key() == "pile") {
      deal.Pile = ParseCards(member.value().as_string());
    } else {
      deal.Hands.at(std::stoi(member.key())) = ParseCards(member.value().as_string());
    }
  }
  Dice trial;
  // The step does not say which game will be dealt, so both hand sizes are tried. The results are
  // dropped: only an exception matters here, and as trial is separate, no table's dice are drawn
  // on.
  for (const int handSize : {5, 13}) CompleteDeal(deal, handSize, trial);
  return deal;
}

PacketFault ReadPacketFault(const RoomArgument& value) {
  using enum PacketFault;
  const std::map<std::string, PacketFault> faults{{"drop", Drop}, {"repeat", Repeat}, {"swap", SwapWithNext}};
  return faults.at(WireText(value));
}

template <auto Member, int Least, int Most>
RoomAction SetNumber(Rooms& rooms, const RoomArgument& value) {
  // The number is read and checked when the lambda is made, not when it runs. With the bounds as
  // template arguments, each use in the table below is a plain function that fits
  // RoomActionReader.
  return [&rooms, number = NumberBetween(value, Least, Most)] { rooms.Script().*Member = number; };
}

template <auto Method>
RoomAction CallPlain(Rooms& rooms, const RoomArgument&) {
  // The value is not read: the member's presence is the whole order.
  return std::bind_front(Method, &rooms);
}

template <auto Method>
RoomAction CallWithText(Rooms& rooms, const RoomArgument& value) {
  return std::bind_front(Method, &rooms, WireText(value));
}

template <auto Method>
RoomAction CallWithSeat(Rooms& rooms, const RoomArgument& value) {
  return std::bind_front(Method, &rooms, NumberBetween(value, 0, SeatCount - 1));
}

struct RoomActionKind {
  RoomActionReader Read;
  bool NeedsRoom = false;
};

const std::map<std::string, RoomActionKind, std::less<>>& RoomActionKinds() {
  static const std::map<std::string, RoomActionKind, std::less<>> kinds{
      {"firstSeat", {SetNumber<&TableScript::FirstSeat, 0, SeatCount - 1>}},
      {"trump", {SetNumber<&TableScript::Trump, Card::Hearts, HokmState::TakNaras>}},
      {"tricksPerRound", {SetNumber<&TableScript::TricksPerRound, 1, 7>}},
      {"handPerMatch", {SetNumber<&TableScript::HandPerMatch, 1, 99>}},
      {"setsPerMatch", {SetNumber<&TableScript::SetsPerMatch, 1, 13>}},
      {"missedTurnsBeforeKick", {SetNumber<&TableScript::MissedTurnsBeforeKick, 0, 99>}},
      {"wrongHashes", {SetNumber<&TableScript::WrongHashes, 0, 99>}},
      {"deal", {[](Rooms& rooms, const RoomArgument& value) -> RoomAction {
         // Deals are added at the end, so that successive steps line up the deals which
         // Table::NextDeal takes by index.
         return [&rooms, deal = ReadDeal(value)] { rooms.Script().Deals.push_back(deal); };
       }}},
      {"autoplay", {[](Rooms& rooms, const RoomArgument& value) -> RoomAction {
         return std::bind_front(&Rooms::Autoplay, &rooms, value.as_bool());
       }}},
      {"packet", {[](Rooms& rooms, const RoomArgument& value) -> RoomAction {
         return std::bind_front(&Rooms::SpoilNextPacket, &rooms, ReadPacketFault(value));
       }}},
      {"cut", {CallPlain<&Rooms::Cut>}},
      {"offline", {CallPlain<&Rooms::GoOffline>}},
      {"silent", {CallPlain<&Rooms::GoSilent>}},
      {"restore", {CallPlain<&Rooms::Restore>}},
      {"close", {CallWithText<&Rooms::Close>}},
      {"refuse", {CallWithText<&Rooms::Refuse>}},
      {"ignore", {CallWithText<&Rooms::Ignore>}},
      {"send", {CallWithText<&Rooms::Send>, true}},
      {"kick", {CallWithSeat<&Rooms::Kick>, true}},
      {"leave", {CallWithSeat<&Rooms::Leave>, true}},
  };
  return kinds;
}

}  // namespace

// Every member is an action, done at once or, with "before" or "after" and perhaps "occurrence", at a command:
// {"firstSeat": 0, "deal": {"0": "AS KS", "pile": "2H"}} or {"after": "RoundResultCmd", "occurrence": 3, "cut": true}.
void Rooms::Apply(const boost::json::object& step) {
  std::vector<RoomAction> actions;
  RoomControls::Cue cue;
  // Settled before the loop because members come in any order: "send" may stand before the "after"
  // that lets it wait for a room.
  const bool cued = step.contains("before") || step.contains("after");
  for (const auto& [key, value] : step) {
    const std::string name(key);
    try {
      if (name == "before" || name == "after") {
        cue.When = name == "before" ? RoomControls::Cue::Moment::Before : RoomControls::Cue::Moment::After;
        cue.Command = value.as_string();
      } else if (name == "occurrence") {
        cue.Occurrence = NumberBetween(value, 1, 9999);
      } else {
        const RoomActionKind& kind = RoomActionKinds().at(name);
        if (kind.NeedsRoom && !cued && !HasRoom()) throw std::invalid_argument("needs a room");
        // This only reads, so a bad third member throws before the first two have done anything.
        actions.push_back(kind.Read(*this, value));
      }
    } catch (const std::exception&) {
      // {"handPerMatch": 0} ends as: rooms: cannot do "handPerMatch": 0. An unknown name comes
      // here too, thrown by at().
      throw std::invalid_argument("rooms: cannot do \"" + name + "\": " + boost::json::serialize(value));
    }
  }

  cue.Action = [actions] {
    // Runs in the order of the members. If one throws, the rest are skipped, and the exception
    // leaves without the wording above.
    for (const RoomAction& action : actions) action();
  };
  cued ? _controls.Cues.push_back(std::move(cue)) : cue.Action();
}

}  // namespace zelmora::standin
