/*
 * Sets the mark from one question to the server and from the pushes that follow, where a push
 * outranks an answer that comes later.
 */
#include "social/page/invitation_exclamation_mark.h"

namespace zelmora::social {

void InvitationExclamationMark::Init(realtime::EventSocketListeners& pushes, backend::ClientApiService& api) {
  HideExclamationMark();
  pushes.OnNewInvitationReceived.Subscribe(this, [this](const auto&) { OnPush(true); });
  pushes.OnInvitationListChanged.Subscribe(this, [this](const auto& invitations) { OnPush(!invitations.empty()); });
  // Asked after subscribing, so that a push during the wait is heard. If the call fails, the mark
  // stays as the pushes left it.
  AskServer(&api).IgnoreFailure();
}

Task<> InvitationExclamationMark::AskServer(backend::ApiServices* api) {
  const auto invitations = co_await api->GetUserInvitationsAsync();
  // A push that overtook the answer is the later news.
  if (!invitations.empty() && !_heardPush) ShowExclamationMark();
}

void InvitationExclamationMark::OnPush(bool hasInvitations) {
  _heardPush = true;
  hasInvitations ? ShowExclamationMark() : HideExclamationMark();
}

}  // namespace zelmora::social
