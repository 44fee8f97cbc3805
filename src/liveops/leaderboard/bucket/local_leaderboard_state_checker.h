#pragma once

#include "realtime/access/data_access.h"
#include "realtime/calls/server_services.h"
#include "realtime/events/event_socket_listeners.h"

namespace zelmora::liveops {

/// Follows the player's event bucket for as long as the menu lasts, and is the only one that fetches it. The server
/// decides every change of state, and tells it in an answer or a push; the countdowns only say when to ask again.
class LocalLeaderboardStateChecker : public Owner {
 public:
  Event<records::BucketStateDto> StateChangedEvent;
  Event<QString> LocalLeaderboardTimerUpdateEvent;
  /// The prize button has been pressed, whatever came of it.
  Event<> OnRewardClaimed;

  void Init(realtime::EventSocketListeners& pushes, realtime::LLBAccessHandler& llbAccessHandler);

  /// False when the fetch failed; the bucket then counts as not available.
  Task<bool> GetLocalLeaderboard();

  [[nodiscard]] records::BucketStateDto CurrentState() const { return _currentState; }
  [[nodiscard]] const records::LLBDTO& LLBDto() const { return _llbDto; }
  [[nodiscard]] records::BucketDTO BucketDto() const { return _llbDto.BucketData.value_or(records::BucketDTO()); }
  /// What the countdown said last; empty before the first.
  [[nodiscard]] const QString& TimerText() const { return _timerText; }

 private:
  void OnLeaderboardStateChanged(records::BucketStateDto state);
  [[nodiscard]] std::optional<DateTime> NextChange() const;
  Task<> StartTimer(DateTime target, CancellationToken cancel);

  realtime::LLBAccessHandler* _llbAccessHandler = nullptr;
  CancellationSource _countdown;
  records::BucketStateDto _currentState = records::BucketStateDto::noAvailable;
  records::LLBDTO _llbDto;
  QString _timerText;
};

}  // namespace zelmora::liveops
