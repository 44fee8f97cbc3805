/*
 * Keeps one state behind a source, its copies and their tokens; cancelling sets its flag, then
 * runs and drops the listeners. A linked source listens to its parents, so cancellation travels
 * from parent to child and never back.
 */
#include "platform/async/cancellation.h"

#include <array>

namespace zelmora::platform {

struct detail::CancellationState : std::enable_shared_from_this<CancellationState> {
  void Cancel() {
    if (std::exchange(IsCanceled, true)) return;
    // A listener may let go of the last source or token, yet the state must last until Clear is
    // over.
    const auto keepAlive = shared_from_this();
    Deadline.Stop();
    Canceled.Dispatch();
    Canceled.Clear();
  }

  bool IsCanceled = false;
  Event<> Canceled;
  // Held so that a parent's state, with its event and deadline, outlives the parent's own source.
  std::array<CancellationToken, 2> Parents;
  std::array<Subscription, 2> ParentLinks;
  Timer Deadline;
};

bool CancellationToken::IsCancellationRequested() const {
  return _state && _state->IsCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::OnCancel(std::function<void()> action) const {
  if (!_state) return {};
  if (!_state->IsCanceled) return _state->Canceled.Listen(std::move(action));
  action();
  return {};
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource::CancellationSource(const CancellationToken& first, const CancellationToken& second)
    : CancellationSource() {
  const auto cancel = [state = _state.get()] { state->Cancel(); };
  _state->Parents = {first, second};
  // A parent that is already cancelled runs the action here, so the source starts out cancelled.
  _state->ParentLinks = {first.OnCancel(cancel), second.OnCancel(cancel)};
}

void CancellationSource::Cancel() const {
  _state->Cancel();
}

void CancellationSource::CancelAfter(Duration delay) const {
  _state->Deadline = Clock::Current().After(delay, [state = _state.get()] { state->Cancel(); });
}

CancellationToken CancellationSource::Renew(const CancellationToken& parent) {
  const CancellationSource fresh(parent);
  // The fresh state is in place before the old one is cancelled, so a listener that asks this
  // source for a token gets the new one.
  std::exchange(*this, fresh).Cancel();
  return fresh.Token();
}

}  // namespace zelmora::platform
