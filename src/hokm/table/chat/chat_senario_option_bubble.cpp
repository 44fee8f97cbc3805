/*
 * Shows one canned phrase, flies it back after five seconds, and reports when it is shown and when
 * it is picked. Every initialised bubble listens for the selection signal, so picking one phrase
 * closes them all, the picked one included.
 */
#include "hokm/table/chat/chat_senario_option_bubble.h"

#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr auto PhraseFlightTime = 200ms;
constexpr auto PhraseOfferTime = 5s;

}  // namespace

void ChatSenarioOptionBubble::Init(session::AnalyticsManager& analytics) {
  _analyticsManager = &analytics;
  core::SignalManager::Get<OnChatSenarioOptionsSelectedSignal>().AddListener(
      this, [this](const SenarioTagMessage&) { Close(); });
}

void ChatSenarioOptionBubble::Show(const SenarioTagMessage& phrase) {
  _senarioTagMessageData = phrase;
  SetTextByKey(phrase.MessageKey);
  SetActive(true);
  Animate(this).Kill();
  Transform(this).SetLocalPosition({});
  Animate(this).OffsetTo({}, PhraseFlightTime).SetEase(Ease::OutBack);
  // The way back is queued at once with its delay: the bubble arrives after 200 ms, leaves at 5 s
  // and is switched off at 5.2 s.
  Hide(PhraseOfferTime);
  _analyticsManager->ShowChatOption(phrase.MessageKey);
}

void ChatSenarioOptionBubble::Close() {
  // This also drops a return that is still waiting, so that the bubble can leave now.
  Animate(this).Kill();
  if (IsActive()) Hide({});
}

void ChatSenarioOptionBubble::Hide(TweenTime delay) {
  Animate(this).MoveLocalTo({}, PhraseFlightTime).SetEase(Ease::InBack).SetDelay(delay).OnComplete([this] {
    SetActive(false);
  });
}

void ChatSenarioOptionBubble::OnClicked() {
  CustomButton::OnClicked();
  _analyticsManager->ChatOptionSelected(_senarioTagMessageData.MessageKey);
  core::SignalManager::Get<OnChatSenarioOptionsSelectedSignal>().Dispatch(_senarioTagMessageData);
}

}  // namespace zelmora::hokm
