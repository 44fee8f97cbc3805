/*
 * Opens and closes the menu's panel and sends each of its entries on to a dialog or an overlay
 * page. Each entry closes the panel first, so the menu is already inactive when the new view is
 * asked for. The managers arrive through `Init`, which must have run before an entry is chosen.
 */
#include "menu/shell/setting_burger_popup.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "menu/tutorial/tutorial_dialog.h"
#include "platform/scene/templates.h"
#include "platform/tween/animate.h"

namespace zelmora::menu {

void SettingBurgerPopup::Init(ui::IDialogManager& dialogManager, ui::IPagesManager& pagesManager,
                              TutorialsContainer& tutorials, session::IAnalyticsManager& analyticsManager) {
  _dialogManager = &dialogManager;
  _pagesManager = &pagesManager;
  _tutorialsContainer = &tutorials;
  _analyticsManager = &analyticsManager;
}

void SettingBurgerPopup::Open() {
  // The panel is built once and kept; later openings only replay its growth from 0 to full size.
  if (!_panel) _panel = Instantiate<QQuickItem>(u"SettingsPanel"_s, this, {{u"menu"_s, QVariant::fromValue(this)}});
  SetActive(true);
  Animate(_panel).ScaleTo(1, 200ms).From(0).SetEase(Ease::OutBack);
}

void SettingBurgerPopup::OpenSetting() {
  ClosePanel();
  _dialogManager->ShowDialog(ui::DialogType::Setting);
}

void SettingBurgerPopup::OpenNews() {
  ClosePanel();
  _pagesManager->ShowOverlayPage(ui::OverlayPageType::News);
}

void SettingBurgerPopup::OpenSupport() {
  ClosePanel();
  _dialogManager->ShowDialog(ui::DialogType::Support);
}

void SettingBurgerPopup::OpenTutorial() {
  ClosePanel();
  const auto* steps = _tutorialsContainer->GetStepsContainer(records::GameMode::Hokm);
  // With no Hokm tutorial the menu just closes, and nothing is reported or shown.
  if (!steps) return;
  _analyticsManager->OpenTutorialSettings();
  // The finish button does not close the dialog itself, so the callback must. It captures the
  // dialog manager and not this menu.
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::Tutorial,
       .BeforeShowData = TutorialBeforeShowData{
           .Steps = steps,
           .OpenedFromSettings = true,
           .OnShowTutorialEnded = [dialogs = _dialogManager] { dialogs->CloseDialog(ui::DialogType::Tutorial); },
           .FinishText = localization::GameLocalization::Translate(localization::LocalizationKeys::Close)}});
}

}  // namespace zelmora::menu
