/*
 * Turns the answers of the selection screen into a server choice and then loads the intro.
 */
#include "app/environment/enviroment_selection_panel.h"

#include "app/environment/server_choice.h"
#include "core/config/settings.h"

namespace zelmora::app {

void EnviromentSelectionPanel::choose(Environment environment, bool newUser) {
  const core::Environments& known = core::Settings::Current().environments;
  // The order must follow the `Environment` enum, whose value is the index: `Staging` is 1 and
  // picks `known.staging`.
  const std::array servers{known.dev, known.staging, known.production, ServerChoice::Local(_inputFieldIP->Text())};
  ServerChoice::Choose(servers.at(environment), newUser ? AccountChoice::New : AccountChoice::OfThisDevice);
  LoadNormally();
}

void EnviromentSelectionPanel::skip() {
  ServerChoice::KeepSaved();
  LoadNormally();
}

void EnviromentSelectionPanel::LoadNormally() {
  // A disabled item takes no input, so a second press cannot start another load.
  setEnabled(false);
  _scenes->LoadSceneAsync(core::Scenes::Intro, true, false);
}

}  // namespace zelmora::app
