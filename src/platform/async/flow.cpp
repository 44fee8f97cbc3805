#include "platform/async/flow.h"

#include <algorithm>

#include "platform/async/frame_loop.h"

namespace zelmora::platform {
namespace {

std::list<Flow*>& AllFlows() {
  static std::list<Flow*> flows;
  return flows;
}

}  // namespace

Flow::Flow(const Owner* owner)
    : _lifetime(owner ? owner->GetLifetime() : nullptr), _place(AllFlows().insert(AllFlows().begin(), this)) {
  if (_lifetime) ++_lifetime->_flowCount;
}

Flow::~Flow() {
  AllFlows().erase(_place);
  if (!_lifetime || --_lifetime->_flowCount > 0) return;
  if (_lifetime->HasEnded() && FrameLoop::Exists()) FrameLoop::Current().RequestFrame();
}

void Flow::Drop(const std::function<bool(const Lifetime*)>& isChosen) {
  auto& flows = AllFlows();
  for (Flow* flow : flows) flow->_dropped = flow->_dropped || isChosen(flow->_lifetime.get());

  // Destroying one flow runs destructors and wakes others, so the search starts anew each time.
  const auto isReadyToGo = [](const Flow* flow) { return flow->_dropped && flow->_suspended; };
  for (auto next = std::ranges::find_if(flows, isReadyToGo); next != flows.end();
       next = std::ranges::find_if(flows, isReadyToGo)) {
    std::exchange((*next)->_suspended, nullptr).destroy();
  }
}

void Flow::Suspend(std::coroutine_handle<> handle) {
  if (_dropped) {
    handle.destroy();
  } else {
    _suspended = handle;
  }
}

void Flow::Resume() {
  if (!_dropped) std::exchange(_suspended, nullptr).resume();
}

}  // namespace zelmora::platform
