#pragma once

#include "liveops/events/effects/in_game_race_ops_animator.h"
#include "realtime/events/event_socket_listeners.h"

namespace zelmora::liveops {

/// Announces at the Hokm table each point that the player scores in a race. Its template is `RaceCounter`.
class InGameLiveOpsCounter : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::InGameRaceOpsAnimator, animator)

 public:
  using Component::Component;

  /// A preview, as for one point in diamonds.
  void Test() { OnScoreChanged({.TrumpSuit = records::ETrumpSuit::Diamonds, .Score = 1}); }

 private:
  void Init(realtime::EventSocketListeners& pushes) { _pushes = &pushes; }
  void Start() override;
  void OnDisable() override { _scores.Reset(); }
  void OnScoreChanged(const records::LiveOpsScoreData& score);

  Injection _injection{this, &InGameLiveOpsCounter::Init};
  realtime::EventSocketListeners* _pushes = nullptr;
  Subscription _scores;
};

}  // namespace zelmora::liveops
