/*
 * Decodes and encodes the dates and id lists kept as text in the preference store.
 */
#include "core/prefs/pref.h"

#include "core/time/time_handler.h"

namespace zelmora::core {

DateTime DatePref::Get() const {
  // Without a readable date, each call gives the time of that call, so two reads can differ.
  return DateTime::Parse(Store().GetString(Key())).value_or(TimeHandler::UtcNow());
}

std::vector<int> IdListPref::Get() const {
  return TryFromJson<std::vector<int>>(Store().GetString(Key())).value_or(std::vector<int>());
}

void IdListPref::Set(const std::vector<int>& ids) const {
  Store().SetString(Key(), ToJsonText(ids));
}

bool IdListPref::Contains(int id) const {
  return std::ranges::count(Get(), id) > 0;
}

void IdListPref::Add(int id) const {
  // Keeps ids unique and spares the store a write when nothing changes.
  if (Contains(id)) return;
  std::vector<int> ids = Get();
  ids.push_back(id);
  Set(ids);
}

}  // namespace zelmora::core
