#pragma once

#include "hokm/match/controller/table_signals.h"
#include "platform/tween/tween.h"
#include "session/analytics/analytics_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// A canned phrase on offer. It flies out of its parent's middle to the place that its template gives it, which no
/// motion changes, and back again.
class ChatSenarioOptionBubble : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Show(const SenarioTagMessage& phrase);
  void Close();

 protected:
  void OnClicked() override;

 private:
  void Init(session::AnalyticsManager& analytics);
  void Hide(TweenTime delay);

  Injection _injection{this, &ChatSenarioOptionBubble::Init};
  session::AnalyticsManager* _analyticsManager = nullptr;
  SenarioTagMessage _senarioTagMessageData;
};

}  // namespace zelmora::hokm
