#pragma once

#include <QQuickItem>

#include "hokm/match/model/player_address.h"
#include "hokm/table/score/trump_icon.h"
#include "ui/text/custom_text.h"

namespace zelmora::hokm {

/// The hands that each team has won, by team index.
using HandScores = std::array<int, TeamCount>;

/// The two teams' scores, and the trump between them; its template is `ScoreBar`.
class ScoreBoard : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::TrumpIcon, trumpIcon)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, ourScoreText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, theirScoreText)

 public:
  using CommonBehaviour::CommonBehaviour;

  [[nodiscard]] TrumpIcon& Trump() const { return *_trumpIcon; }
  void Initialize(int ourTeamIndex) { _weAreFirst = ourTeamIndex == 0; }
  void SetScores(HandScores scores) {
    _ourScoreText->SetText(_weAreFirst ? scores.front() : scores.back());
    _theirScoreText->SetText(_weAreFirst ? scores.back() : scores.front());
  }

 private:
  bool _weAreFirst = true;
};

}  // namespace zelmora::hokm
