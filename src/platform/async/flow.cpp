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
  if (_lifetime) _ownPlace = _lifetime->_flows.insert(_lifetime->_flows.begin(), this);
}

Flow::~Flow() {
  AllFlows().erase(_place);
  if (!_lifetime) return;
  _lifetime->_flows.erase(_ownPlace);
  if (_lifetime->HasFlows()) return;
  if (_lifetime->HasEnded() && FrameLoop::Exists()) FrameLoop::Current().RequestFrame();
}

void Flow::Drop(const std::function<bool(const Lifetime*)>& isChosen) {
  auto& flows = AllFlows();
  // The chosen move to the front, in their order, so that the search for the next one to destroy passes no other.
  auto others = flows.begin();
  for (auto place = flows.begin(); place != flows.end();) {
    const auto next = std::next(place);
    Flow* flow = *place;
    flow->_dropped = flow->_dropped || isChosen(flow->_lifetime.get());
    if (flow->_dropped && place == others) {
      ++others;
    } else if (flow->_dropped) {
      flows.splice(others, flows, place);
    }
    place = next;
  }
  DestroyDropped(flows);
}

void Flow::DropFlowsOf(Lifetime& lifetime) {
  for (Flow* flow : lifetime._flows) flow->_dropped = true;
  DestroyDropped(lifetime._flows);
}

void Flow::DestroyDropped(const std::list<Flow*>& flows) {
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
