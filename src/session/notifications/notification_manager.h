#pragma once

#include <chrono>
#include <vector>

#include "platform/async/owner.h"

namespace zelmora::session {

/// One reminder: the key of its text, and how long after the player has left it fires.
struct NotificationModel {
  QString LocalizedKey;
  std::chrono::seconds DelaySecond{};
};

/// Invites the player back. Nothing is pending while the game has the focus, and each departure replaces the schedule.
class NotificationManager : public Owner {
 public:
  static std::vector<NotificationModel> DefaultModels();

  /// Asks for the permission, registers the channel and follows the current stage's focus.
  explicit NotificationManager(std::vector<NotificationModel> models = DefaultModels());

  void ClearNotifications();
  void SendNotifications();

 private:
  std::vector<NotificationModel> _models;
};

}  // namespace zelmora::session
