/*
 * Carries a ready match from the menu into its table scene. `HandleMatchProcess` loads the scene,
 * records the match for it and, for Hokm, parks the match in `_opening`; the scene's loaded event
 * then hands it to the match controller. The parked match must be in place before the scene is
 * activated.
 */
#include "menu/play/match_hand_over.h"

#include <QScopeGuard>

#include "core/log/logger.h"
#include "hokm/match/controller/game_manager.h"
#include "menu/rooms/room_rules.h"
#include "platform/scene/stage.h"

namespace zelmora::menu {
namespace {

core::SeatUserInfo SeatUserOf(const records::MatchParticipant& participant) {
  const auto player = participant.metaData.value_or(records::UserVM());
  core::SeatUserInfo seat(participant.userId, participant.playerIndex, player.trophy.value_or(0));
  seat.exp = player.exp;
  seat.avatar_id = player.avatar_id;
  seat.name = player.name;
  seat.friends = player.friends;
  return seat;
}

}  // namespace

void MatchHandOver::Init(core::SceneManager& sceneManager, session::InitDataStore& initData, session::Wallet& wallet,
                         session::IAnalyticsManager& analyticsManager, backend::ClientApiService& api) {
  _sceneManager = &sceneManager;
  _initData = &initData;
  _wallet = &wallet;
  _analyticsManager = &analyticsManager;
  _api = &api;
  Stage::Current().SceneLoaded.Subscribe(this, &MatchHandOver::StartHokmController);
}

Task<> MatchHandOver::HandleMatchProcess(MatchStart match) {
  // A count, not a flag, so that overlapping hand-overs do not end each other's. The guard lowers
  // it on an exception too.
  ++_handOvers;
  const auto done = qScopeGuard([this] { --_handOvers; });
  // These are read now because `match` may be moved from before they are needed.
  const bool isDirect = match.UseDirectSceneTransition;
  const bool isHokm = match.Room.game_mode == records::GameMode::Hokm;
  const auto scene = isHokm ? core::Scenes::Game : core::Scenes::GoFish;
  for (auto& participant : match.Participants) {
    if (!participant.metaData) participant.metaData.emplace();
  }

  // On the slower route the scene is loaded first but held back, so if loading throws, no trophies
  // have been taken and no start has been reported.
  if (!isDirect) co_await _sceneManager->LoadSceneAsync(scene, false, true);
  ApplyMatchStartData(match);
  // The Go Fish table connects by itself, from the hand-over record.
  if (isHokm) _opening = std::move(match);

  if (isDirect) co_return co_await _sceneManager->LoadSceneAsync(scene, true, true);
  co_await Delay(GameSceneOpeningDelay, Token());
  co_await _sceneManager->AllowSceneActivation(true, true);
}

void MatchHandOver::ApplyMatchStartData(const MatchStart& match) {
  const auto user = _initData->User();
  // The amount is expected with its sign: a lose amount of -10 and a weight of 2 give -20, which
  // is added to the trophies, while the table receives 20 as the stake.
  const int loss =
      LevelAmount(user->UserTrophyLevelInfo, records::LevelMetaType::LoseAmount) * match.Room.trophy_weight;
  // The match counts as lost until its end says otherwise, as it does on the server.
  if (!match.IsFriendly && !match.IsRestoring) {
    _initData->AddCurrentTrophy(loss);
    _initData->UpdateWinAndLose(user->wins, user->loses + 1);
  }

  std::vector<core::SeatUserInfo> seats;
  std::ranges::transform(match.Participants, std::back_inserter(seats), SeatUserOf);
  _sceneManager->SetGameScenePrerequisite(match.Room, std::abs(loss), match.IsFriendly, match.TrackerId,
                                          std::move(seats));

  const QString roomId = QString::number(match.Room.id);
  // A restored match reports an entry of 0, since its fee was paid before.
  _analyticsManager->MatchStarts(roomId, match.IsRestoring ? 0 : match.Room.entry);
  _analyticsManager->GameStarts(roomId, _wallet->XpLevel().LevelTitle, _initData->GetCurrentLeagueIndex());
}

void MatchHandOver::StartHokmController(const QString& sceneName) {
  // Taken out before the scene's name is checked, so a match whose table did not come is dropped
  // at the next scene instead of starting in a later one.
  auto match = std::exchange(_opening, std::nullopt);
  if (!match || sceneName != core::SceneManager::GetSceneNames(core::Scenes::Game)) return;
  // A table scene without its match controller could never start, so the player is not left before it.
  auto* const controller = hokm::GameManager::Instance();
  if (!controller) {
    core::Logger::LogError(u"The table has no match controller."_s);
    _sceneManager->LoadSceneAsync(core::Scenes::MainMenu, true, true);
    return;
  }
  controller->InitOnline(std::move(match->Terminal), *_api, match->TrackerId, match->Participants);
}

}  // namespace zelmora::menu
