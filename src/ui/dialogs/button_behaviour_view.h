#pragma once

#include <optional>

#include "records/notice.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// Opens an address that a server gave, as https or in the build's market, and refuses anything else.
bool OpenServerAddress(const QString& url);

/// A button that the server describes: a tap opens an address, a page or an overlay page.
class ButtonBehaviourView : public CustomButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CustomButton::CustomButton;

  /// Raised before the navigation, with whether whatever holds the button may close afterwards.
  Event<bool> OnBeforeDataMustCall;

  /// Without a button it hides itself.
  void Setup(const std::optional<records::Button>& buttonData);

 protected:
  void OnClicked() override;

 private:
  void RunBehaviour();

  records::Button _buttonData;
};

}  // namespace zelmora::ui
