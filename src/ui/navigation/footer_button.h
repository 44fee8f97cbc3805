#pragma once

#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// A button of the menu's footer: it opens its page and shows whether that is the current one. Its template is
/// `FooterTab`, whose looks follow `selected`.
class FooterButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, scaleObject)
  ZELMORA_PROPERTY(zelmora::ui::pages::PageType, pageType, OwnPage, PageType::Home)
  ZELMORA_PROPERTY(bool, selected, Selected, false)
  ZELMORA_PROPERTY(qreal, animationTimer, AnimationTimer, 0.2)

 public:
  virtual void SetButtonSelected(PageType selectedPage, bool withAnimation);

 protected:
  void Awake() override;
  void OnClicked() override;

  [[nodiscard]] IPagesManager* PagesManager() const { return _pagesManager; }

 private:
  void Init(IPagesManager* pagesManager) { _pagesManager = pagesManager; }

  Injection _injection{this, &FooterButton::Init};
  IPagesManager* _pagesManager = nullptr;
};

}  // namespace zelmora::ui
