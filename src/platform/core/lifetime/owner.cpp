/*
 * Keeps an owner's ties in a linked list threaded through the ties themselves and tells each one
 * when the owner ends. The owner is marked ended and its life sign turned false before the first
 * tie hears of it, so callbacks already see it as dead. New ties go to the head, so the latest is
 * told first.
 */
#include "platform/core/lifetime/owner.h"

#include <utility>

#include "platform/core/log/log.h"

namespace tessary {
namespace {

class EndAction final : public Tie {
 public:
  explicit EndAction(std::function<void()> action) : _action(std::move(action)) {}

 private:
  void OnOwnerEnded() override {
    // Nobody else holds this object, so it frees itself here, even when the action throws.
    const std::unique_ptr<EndAction> self(this);
    try {
      _action();
    } catch (...) {
      Log::Exception("An owner's last action failed", std::current_exception());
    }
  }

  std::function<void()> _action;
};

}  // namespace

void Tie::TieTo(const Owner& owner) {
  Untie();
  _next = std::exchange(owner._ties, this);
  _link = &owner._ties;
  if (_next) _next->_link = &_next;
}

void Tie::Untie() {
  if (!_link) return;
  *_link = _next;
  if (_next) _next->_link = _link;
  _next = nullptr;
  _link = nullptr;
}

LifeSign Owner::Life() const {
  if (!_life._alive) _life._alive = std::make_shared<std::atomic<bool>>(!_ended);
  return _life;
}

void Owner::AtEnd(std::function<void()> action) const {
  if (_ended) return action();
  (new EndAction(std::move(action)))->TieTo(*this);
}

void Owner::EndLifetime() {
  if (std::exchange(_ended, true)) return;
  if (_life._alive) _life._alive->store(false, std::memory_order_release);

  // A tie's last words may free this owner, so the list is taken out first.
  Tie* ties = std::exchange(_ties, nullptr);
  // The list now hangs from the local variable, so a tie that a callback destroys still unlinks
  // itself correctly.
  if (ties) ties->_link = &ties;
  while (Tie* tie = ties) {
    tie->Untie();
    tie->OnOwnerEnded();
  }
}

}  // namespace tessary
