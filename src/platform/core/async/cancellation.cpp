/*
 * Cancels a flow through state that a source shares with its tokens: a flag set once, then an
 * event that calls the registered actions.
 */
#include "platform/core/async/cancellation.h"

#include <utility>

namespace tessary {

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(const Owner& owner, std::function<void()> action) const {
  if (!_state) return {};
  if (!_state->Canceled) return _state->OnCanceled.Subscribe(owner, std::move(action));
  action();
  return {};
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
  // This copy keeps the state alive if an action destroys the source.
  const auto state = _token._state;
  if (std::exchange(state->Canceled, true)) return;
  state->OnCanceled.RaiseGuarded();
  state->OnCanceled.Clear();
}

CancellationToken CancellationSource::Restart() {
  CancellationSource previous = std::exchange(*this, {});
  // Copied before the old flow's actions run, as one of them may restart this source again.
  CancellationToken next = _token;
  previous.Cancel();
  return next;
}

}  // namespace tessary
