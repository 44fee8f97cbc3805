#include "platform/async/owner.h"

#include "platform/async/flow.h"
#include "platform/async/frame_loop.h"

namespace zelmora::platform {

std::shared_ptr<const bool> detail::EndedFlagOf(const Owner& owner) {
  return {owner.GetLifetime(), &owner.GetLifetime()->_ended};
}

void Lifetime::End() {
  _ended = true;
  _cancellation.Cancel();
}

// The derived object is already gone, so its flows must not wake up when the token is cancelled.
Owner::~Owner() {
  if (_lifetime->HasFlows()) Flow::DropFlowsOf(*_lifetime);
  _lifetime->End();
}

void Retire::operator()(Owner* owner) const {
  if (!FrameLoop::Exists()) {
    delete owner;
    return;
  }
  owner->GetLifetime()->End();
  FrameLoop::Current().FreeWhenIdle({owner->GetLifetime()}, [owner] { delete owner; });
}

}  // namespace zelmora::platform
