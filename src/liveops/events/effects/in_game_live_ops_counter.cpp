#include "liveops/events/effects/in_game_live_ops_counter.h"

namespace zelmora::liveops {

void InGameLiveOpsCounter::Start() {
  _scores =
      _pushes->OnLiveOpsScoreDataReceived.Listen(this, std::bind_front(&InGameLiveOpsCounter::OnScoreChanged, this));
}

void InGameLiveOpsCounter::OnScoreChanged(const records::LiveOpsScoreData& score) {
  _animator->SetActive(true);
  // The four suits have the same codes in both enumerations.
  _animator->Play(static_cast<records::Suit>(score.TrumpSuit));
}

}  // namespace zelmora::liveops
