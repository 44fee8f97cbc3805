/*
 * Fills the scope of the table. The state that the seats, the hand and the manager share is made
 * here, while the game, the pile and the touch block are objects of the scene and are bound from
 * its references, the game behind its interface.
 */
#pragma once

#include "gofish/scene/game_manager.h"
#include "platform/scene/scene_installer.h"

namespace zelmora::gofish {

/// The root of `GoFishScene`.
class GoFishGameInstaller : public SceneInstaller {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::GameManager, gameManager)
  ZELMORA_REFERENCE(zelmora::gofish::DeckCardsView, deckCardsView)
  ZELMORA_REFERENCE(zelmora::ui::TouchBlock, touchBlock)

 public:
  using SceneInstaller::SceneInstaller;

  void InstallBindings(Scope& scope) override {
    scope.Make<DeckCardsContainer>();
    scope.Make<TurnState>();
    scope.Make<CardRequested>();
    scope.Make<PresentationTokens>();
    scope.Bind<IGameRoomFunctionalities>(*_gameManager);
    scope.Make<CardViewFactory, ICardViewFactory>();
    scope.Bind<DeckCardsView>(*_deckCardsView);
    scope.Bind<ui::ITouchBlock>(*_touchBlock);
  }
};

}  // namespace zelmora::gofish
