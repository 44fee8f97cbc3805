#pragma once

#include <optional>

#include "core/scenes/scene_manager.h"
#include "hokm/match/controller/table_view.h"
#include "hokm/table/board/board_controller.h"
#include "hokm/table/chat/burger_view.h"
#include "hokm/table/scene/trump_phase.h"
#include "hokm/table/score/score_board.h"
#include "hokm/table/score/trick_pos.h"
#include "session/store/init_data_store.h"
#include "table/intro/scene_animator.h"

namespace zelmora::hokm {

/// Turns the events of the match into changes of the table's views and into dialogs. The opening of a hand is
/// `TrumpPhase`'s, and which dialog may show is `TableDialogs`'s.
class UIController : public table::TimedBehaviour, public ITableView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::table::SceneAnimator, sceneAnimator)
  ZELMORA_REFERENCE(zelmora::hokm::BoardController, board)
  ZELMORA_REFERENCE(zelmora::hokm::ScoreBoard, scoreboard)
  ZELMORA_REFERENCE(zelmora::hokm::TrickPos, ourTricks)
  ZELMORA_REFERENCE(zelmora::hokm::TrickPos, theirTricks)
  ZELMORA_REFERENCE(zelmora::hokm::TrumpPhase, trumpPhase)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, quitButton)
  /// The chat menu, which the back key closes before it asks anything.
  ZELMORA_REFERENCE(zelmora::hokm::BurgerView, chatMenu)

 public:
  using TimedBehaviour::TimedBehaviour;

  void InitSceneAnimator(const QString& tableId, bool immediate) override;
  void Initialize(PlayerAddress localPlayerAddress) override;
  void SetupPlayer(int position, const records::MatchParticipant& participant, PlayerAddress address,
                   bool isFriend) override;

  void StartChoosingTrumpCallerAnimation() override;
  Task<> HandleTrumpCallerState(TrumpCallerCmd command) override;
  Task<> PlayInitialDealAnimation() override;
  Task<> PlaySecondDealAnimation() override;
  void AddCardsToPlayers(const Deal& cards) override;
  Task<> HandleTrumpSelecting(std::chrono::milliseconds timeout) override;
  void ShowSelectedTrump(ETrumpSuit suit) override;
  Task<> WaitForTrumpAnnouncement() override;

  void SetTurn(PlayerAddress address, std::chrono::milliseconds timeout, const CardList& playableCards,
               std::chrono::milliseconds elapsed) override;
  void PlayCard(PlayerAddress address, HokmCardData card) override;
  void RoundFinished(PlayerAddress winner, int trickCount) override;
  Task<> OnHandFinished(int winnerTeamIndex, int newScore, bool matchDecided) override;
  void ForceInitialDealOnRevealCards() override;
  void HandScored(int winnerTeamIndex, WinStatus status, bool isLastHand) override;
  void InitScoreboard() override;
  void GameEnded(const MatchOutcome& outcome) override;
  Task<> Sync(SyncCmd command) override;

  void ClearDialogs() override;
  void Disconnect() override;
  void Reconnect() override;
  void PlayerNotConnected() override;
  void PlayerKicked() override;
  void ServerMessage(ServerMessageType type) override;
  void PlayerLeft(PlayerAddress address) override;

 private:
  void Init(TableDialogs& dialogs, core::SceneManager& scenes, session::InitDataStore& initData, Seats& seats,
            ui::ITouchBlock& touchBlock);
  void Awake() override;

  [[nodiscard]] PlayerController& LocalSeat() const { return *_playerControllers->front(); }
  [[nodiscard]] PlayerController* GetPlayerController(PlayerAddress address) const;
  [[nodiscard]] records::MatchConfig RoomConfig() const;
  [[nodiscard]] QString GetCardPackId() const;
  /// None in a single-player room, where nobody is timed.
  [[nodiscard]] std::optional<TweenTime> ShownTimeout(std::chrono::milliseconds timeout) const;

  void UpdateTricks(int teamIndex, int trickCount);
  void SetScore(int teamIndex, int score);
  void ResetPlayerInfos();
  void ResetView();

  void QuitButtonClicked();
  /// Closes the chat menu and the friend bubbles, which are no dialogs; whether any of them was open.
  bool TakeDownWhatLiesOpen();
  /// It stays on, for the scene is left afterwards.
  void OpenTouchBlock();
  /// Stops what could still draw over a dialog that ends the stay at the table.
  void StandDown();
  /// An action that blocks all input for good, and then raises `request`.
  [[nodiscard]] TableDialogs::Action LeaveBy(Event<>& request);

  Injection _injection{this, &UIController::Init};
  TableDialogs* _dialogs = nullptr;
  const session::InitDataStore* _initData = nullptr;
  const Seats* _playerControllers = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  core::MainMenuToGameSceneData _match;
  PlayerAddress _localPlayerAddress;
  HandScores _handScores{};
  /// The score that a hand has brought while the table still shows its end, for an end of the match that comes
  /// meanwhile: by team index, and the team's new score.
  std::optional<std::pair<int, int>> _unshownScore;
  /// The hands scored at this table, unknown once a sync has brought in a match already under way.
  std::optional<int> _handsScored = 0;
  CancellationSource _reveal;
};

}  // namespace zelmora::hokm
