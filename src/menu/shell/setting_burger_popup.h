#pragma once

#include <QQuickItem>

#include "menu/tutorial/tutorials_container.h"
#include "session/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::menu {

/// The small menu that drops from the header's settings button. Its board is built from the `SettingsPanel` template
/// when the menu is first opened, as the menu's first frame does not show it.
class SettingBurgerPopup : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  Q_INVOKABLE void Open();
  Q_INVOKABLE void ClosePanel() { SetActive(false); }
  Q_INVOKABLE void OpenSetting();
  Q_INVOKABLE void OpenNews();
  Q_INVOKABLE void OpenSupport();
  Q_INVOKABLE void OpenTutorial();

 private:
  void Init(ui::IDialogManager& dialogManager, ui::IPagesManager& pagesManager, TutorialsContainer& tutorials,
            session::IAnalyticsManager& analyticsManager);

  Injection _injection{this, &SettingBurgerPopup::Init};
  ui::IDialogManager* _dialogManager = nullptr;
  ui::IPagesManager* _pagesManager = nullptr;
  const TutorialsContainer* _tutorialsContainer = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  QQuickItem* _panel = nullptr;
};

}  // namespace zelmora::menu
