/*
 * Carries out what a server's button record asks for. Setup stores the record, and a click runs
 * RunBehaviour, which first raises OnBeforeDataMustCall and then opens an address or dispatches a
 * navigation signal.
 */
#include "ui/dialogs/button_behaviour_view.h"

#include <QUrl>

#include "core/config/settings.h"
#include "core/log/logger.h"
#include "platform/device/device.h"
#include "platform/text/format.h"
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
  // The guard keeps a failing behaviour from skipping the base class's click handling below.
  RunGuarded([this] { RunBehaviour(); });
  CustomButton::OnClicked();
}

void ButtonBehaviourView::RunBehaviour() {
  using enum records::ButtonBehaviour;
  const auto behaviour = _buttonData.behaviour;
  if (behaviour == DoNothing) return;
  // Only ForceUpdate sends false, so whatever holds the button is told to stay open behind a
  // forced update. This goes out even if the data below turns out not to be text and no address is
  // opened.
  OnBeforeDataMustCall.Dispatch(behaviour != ForceUpdate);
  const auto& page = _buttonData.openTabBasePageData;
  switch (behaviour) {
    case ForceUpdate:
    case MinorUpdate:
    case OpenUrl:
      if (_buttonData.data.IsText()) OpenServerAddress(_buttonData.data.AsText());
      return;
    case OpenPage:
      core::SignalManager::Get<OnOpenPageSignal>().Dispatch(static_cast<PageType>(page.PageType), true, page.TabIndex,
                                                            {});
      return;
    case OpenOverlayPage:
      core::SignalManager::Get<OnOpenOverlayPageSignal>().Dispatch(static_cast<OverlayPageType>(page.PageType),
                                                                   page.TabIndex, {}, std::nullopt, true);
      return;
    // Already handled by the early return above. Every listed case returns, so only a value
    // outside this list reaches the log after the switch.
    case DoNothing:
      return;
  }
  // A newer server may name a behaviour that this build does not know.
  core::Logger::LogError(
      Format(u"Button behaviour {0}, has error: {1}", static_cast<int>(behaviour), u"no such behaviour"));
}

}  // namespace zelmora::ui
