#pragma once

#include <optional>

#include "backend/api/client_api_service.h"
#include "gofish/commands/room_terminal.h"
#include "gofish/sequencer/ui_manager.h"
#include "table/booking/match_booking.h"
#include "table/intro/scene_animator.h"
#include "table/room/room_stay.h"

namespace zelmora::gofish {

/// Runs the Go Fish game that the menu has handed over: it holds the room connection, passes each command to the
/// mirror and then to the presentation, keeps both in step with the server, and books the fee and the result.
class GameManager : public core::CommonBehaviour, public IGameRoomFunctionalities {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::UIManager, uiManager)
  ZELMORA_REFERENCE(zelmora::table::SceneAnimator, sceneAnimator)

 public:
  using CommonBehaviour::CommonBehaviour;

  void Init(core::SceneManager& scenes, backend::ClientApiService& api, session::InitDataStore& initData,
            session::Wallet& wallet, session::AnalyticsManager& analytics, ui::ITouchBlock& touchBlock,
            DeckCardsContainer& deck, TurnState& turn);

  [[nodiscard]] const ClientLogic& Mirror() const { return *_mirror; }
  /// False while the table waits for a full state.
  [[nodiscard]] bool IsGameSync() const { return _isGameSync; }
  void RequestSync();

  void SendCommandToServer(const GoFishCommand& command) override;
  void OnSync() override;
  [[nodiscard]] int LoseTrophy() const override { return _match.LoseTrophy; }
  [[nodiscard]] bool IsFriendlyMatch() const override { return _match.IsFriendlyMatch; }
  void RequestLeave() override;
  void Leave() override;
  void Kick() override;
  void AfterKickDialog() override;
  void AfterEndGame(const UserEndGameResult& result) override;
  void AfterEndGamePanelClosed(const UserEndGameResult& result) override;

 private:
  void Awake() override;
  void OnDestroy() override { ReleaseTerminal(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  void Connect();
  void OnCommand(const GoFishCommand& command);
  void CheckHash(const QString& serverHash);
  void OnConnect();
  void OnDisconnect();
  void OnReconnect();
  void OnRefused();
  Task<> RepeatSyncRequestIfUnanswered();
  void ReleaseTerminal();
  void ReturnWithoutGain();
  void LoadMainMenu();

  Injection _injection{this, &GameManager::Init};
  core::SceneManager* _scenes = nullptr;
  backend::ClientApiService* _api = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  core::MainMenuToGameSceneData _match;
  std::optional<table::MatchBooking> _booking;
  std::optional<ClientLogic> _mirror;
  using RoomStay = table::RoomStay<RoomTerminal>;
  Owned<RoomStay> _stay;
  ui::TouchBlockSession _resyncBlock;
  bool _isGameSync = false;
  int _syncRequests = 0;
  Duration _syncRequestedAt{};
};

}  // namespace zelmora::gofish
