/*
 * Works out what a room asks of a player and what a win pays. The functions keep no state and rely
 * on their arguments alone. IsRankedUnlocked chains them: it narrows the rooms with
 * RoomsForSession, picks the ranked one and hands its requirements to MeetsRequirements. RewardsOf
 * reads the prize list through PrizeAmount.
 */
#include "menu/rooms/room_rules.h"

#include "core/util/extensions.h"
#include "platform/json/json.h"
#include "platform/text/numbers.h"

namespace zelmora::menu {

using records::EntryMetaTypes;

RoomLock TestRoomLock(const std::vector<records::EntryMetaVM>& requirements, const records::UserLevelViewModel& xpLevel,
                      const records::UserLevelViewModel& trophyLevel) {
  // The first requirement that fails decides the result, so a lacking Xp listed before a lacking
  // Level locks the room without a RequiredLevel.
  for (const auto& [type, value] : requirements) {
    if (!IsDefined(type)) break;
    // A title that is no number counts as level 0; title 7 against a value of 10 gives a lock with
    // RequiredLevel 10. For the other kinds a missing amount is replaced by the required value
    // itself, and 500 < 500 does not lock.
    if (type == EntryMetaTypes::Level) {
      if (ParseInt(xpLevel.LevelTitle).value_or(0) < value) return {.IsLocked = true, .RequiredLevel = value};
    } else if ((type == EntryMetaTypes::Xp ? xpLevel : trophyLevel).UserCurrentAmount.value_or(value) < value) {
      return {.IsLocked = true};
    }
  }
  return {};
}

bool RankedUnlockHelper::MeetsRequirements(const std::vector<records::EntryMetaVM>& requirements,
                                           const records::UserLevelViewModel& xpLevel,
                                           const records::UserLevelViewModel& trophyLevel) {
  return std::ranges::all_of(requirements, [&](const records::EntryMetaVM& requirement) {
    switch (requirement.Type) {
      case EntryMetaTypes::Xp:
        return xpLevel.UserCurrentAmount.value_or(0) >= requirement.Value;
      case EntryMetaTypes::Trophy:
        return trophyLevel.UserCurrentAmount.value_or(0) >= requirement.Value;
      case EntryMetaTypes::Level:
        // An empty optional compares as less than any number, so a title that is no number fails
        // even a required level of 0.
        return ParseInt(xpLevel.LevelTitle) >= requirement.Value;
    }
    return true;
  });
}

bool RankedUnlockHelper::IsRankedUnlocked(const session::InitDataStore& initData, const session::Wallet& wallet) {
  if (!initData.GameInitData()) return true;
  const auto rooms = RoomsForSession(initData.GameInitData()->Rooms, core::SessionKind::Online);
  const auto* ranked =
      core::Extensions::FindBy(rooms, records::RoomCategory::Ranked, &records::RoomsDTO::room_category);
  if (!ranked) return true;
  const auto user = initData.User();
  // Missing game data or a missing ranked room counts as unlocked above, but a missing user counts
  // as locked.
  return user && MeetsRequirements(ranked->entry_meta_object, wallet.XpLevel(), user->UserTrophyLevelInfo);
}

std::vector<records::RoomsDTO> RoomsForSession(std::vector<records::RoomsDTO> rooms, core::SessionKind kind) {
  std::erase_if(rooms, [kind](const auto& room) { return !core::PlayRequestRouting::MatchesSession(&room, kind); });
  // Rooms with the same display_order keep the order in which they came.
  std::ranges::stable_sort(rooms, {}, &records::RoomsDTO::display_order);
  return rooms;
}

int LevelAmount(const records::UserLevelViewModel& level, records::LevelMetaType type) {
  const auto* fact = core::Extensions::FindBy(level.LevelMetaData, type, &records::LvlMeta::Type);
  return fact ? ParseInt(fact->Amount).value_or(0) : 0;
}

std::optional<int> PrizeAmount(const std::vector<records::PrizeMetaViewModel>& prize, records::PrizeMetaTypes type) {
  const auto* item = core::Extensions::FindBy(prize, type, &records::PrizeMetaViewModel::Type);
  return item ? ParseInt(item->Data) : std::nullopt;
}

RoomRewards RewardsOf(const records::RoomsDTO& room, int winTrophyInLeague) {
  using Prize = std::vector<records::PrizeMetaViewModel>;
  // Prize text that cannot be parsed acts as an empty list: Coins then falls back to room.prize
  // and Chips to 0. A coin entry that says 0 is kept as 0.
  const Prize prize = TryFromJson<Prize>(room.prize_meta).value_or(Prize());
  return {.Coins = PrizeAmount(prize, records::PrizeMetaTypes::Coin).value_or(room.prize),
          .Chips = PrizeAmount(prize, records::PrizeMetaTypes::Cheap).value_or(0),
          .Xp = room.end_exp_winner.value_or(0),
          .Trophies = room.trophy_weight * winTrophyInLeague};
}

}  // namespace zelmora::menu
