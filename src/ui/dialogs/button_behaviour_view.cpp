#include "ui/dialogs/button_behaviour_view.h"

#include <QUrl>

#include "core/config/settings.h"
#include "platform/device/device.h"
#include "ui/navigation/navigation_signals.h"

namespace zelmora::ui {

bool OpenServerAddress(const QString& url) {
  // The market's scheme is that of its rating page, which the build names.
  const QString storeScheme = QUrl(core::Settings::Current().reviewUrl).scheme();
  return OpenOutsideAddress(Device::Current().Urls(), url, storeScheme);
}

void ButtonBehaviourView::Setup(const std::optional<records::Button>& buttonData) {
  if (!buttonData) return SetActive(false);
  _buttonData = *buttonData;
  SetText(_buttonData.title);
}

void ButtonBehaviourView::OnClicked() {
  RunGuarded([this] { RunBehaviour(); });
  CustomButton::OnClicked();
}

void ButtonBehaviourView::RunBehaviour() {
  using enum records::ButtonBehaviour;
  const auto& page = _buttonData.openTabBasePageData;
  switch (_buttonData.behaviour) {
    case ForceUpdate:
    case MinorUpdate:
    case OpenUrl:
      OnBeforeDataMustCall.Dispatch(_buttonData.behaviour != ForceUpdate);
      if (_buttonData.data.IsText()) OpenServerAddress(_buttonData.data.AsText());
      break;
    case OpenPage:
      OnBeforeDataMustCall.Dispatch(true);
      core::SignalManager::Get<OnOpenPageSignal>().Dispatch(static_cast<PageType>(page.PageType), true, page.TabIndex,
                                                            {});
      break;
    case OpenOverlayPage:
      OnBeforeDataMustCall.Dispatch(true);
      core::SignalManager::Get<OnOpenOverlayPageSignal>().Dispatch(static_cast<OverlayPageType>(page.PageType),
                                                                   page.TabIndex, {}, std::nullopt, true);
      break;
    default:
      break;
  }
}

}  // namespace zelmora::ui
