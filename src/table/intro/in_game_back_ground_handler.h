/*
 * Sets the background picture when Init() is given the catalogue and the scene manager, taking the
 * room from the data that the main menu handed over.
 */
#pragma once

#include "core/behaviour/common_behaviour.h"
#include "core/scenes/scene_manager.h"
#include "session/catalogues/sub_category_view_data.h"

namespace zelmora::table {

/// Chooses what lies behind the table, by the room; its template is `TableBackground`.
class InGameBackGroundHandler : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, picture, Picture)

 public:
  using CommonBehaviour::CommonBehaviour;

  void Init(session::ISubCategoryViewData& pictures, core::SceneManager& scenes) {
    const auto& handOver = scenes.SceneChangeDataContainer().MainMenuToGameSceneData;
    // With no hand-over, or a room without view options, this is empty and the default
    // background's id is looked up instead.
    const auto options = handOver ? handOver->SelectedRoomDto.view_options_object : std::nullopt;
    SetPicture(pictures.GetBackGroundImage(options ? options->BackGroundId : u"background_default"_s));
  }

 private:
  Injection _injection{this, &InGameBackGroundHandler::Init};
};

}  // namespace zelmora::table
