/*
 * Builds the request for a message box with an added button that opens the shop page.
 */
#include "ui/pages/shop_message.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::ui {

ShowDialogRequest ShopMessageRequest(QString message) {
  MessageBoxShowData data{.Message = std::move(message)};
  // Appended, so that the buttons which the data holds by default keep their places before it.
  // Only the page type is set; the rest of the page data keeps its defaults.
  data.ButtonsData.push_back(
      {.title = localization::GameLocalization::Translate(localization::LocalizationKeys::Page_Shop::Title),
       .behaviour = records::ButtonBehaviour::OpenPage,
       .openTabBasePageData = {.PageType = static_cast<int>(PageType::Shop)}});
  return {.Type = DialogType::MessageBox, .BeforeShowData = std::move(data)};
}

}  // namespace zelmora::ui
