#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <QString>

#include "ui/dialogs/dialog_type.h"

namespace zelmora::liveops {

/// The dialogs and the button of each kind of event.
class LiveOpsConfig {
 public:
  struct Entry {
    int Type = 0;
    ui::DialogType StartDialog{};
    ui::DialogType ViewDialog{};
    /// The name of the button's template.
    QString LiveOpsButton;
  };

  /// Of two entries for one kind, the later holds.
  explicit LiveOpsConfig(const std::vector<Entry>& entries) {
    for (const auto& entry : entries) _map[entry.Type] = entry;
  }

  /// How many kinds have a button of their own.
  [[nodiscard]] int ButtonCount() const {
    return static_cast<int>(
        std::ranges::count_if(_map, [](const auto& kind) { return !kind.second.LiveOpsButton.isEmpty(); }));
  }

  [[nodiscard]] const Entry* Find(int type) const {
    const auto found = _map.find(type);
    return found == _map.end() ? nullptr : &found->second;
  }

 private:
  std::map<int, Entry> _map;
};

}  // namespace zelmora::liveops
