/*
 * Starts the services through one kept task. State is derived from that task alone, so callers
 * share it while it runs and once it has succeeded.
 */
#include "platform/services/online/online_services.h"

#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/engine/scene/world.h"

namespace tessary {

OnlineServices& OnlineServices::Current() { return World::Current().System<OnlineServices>(); }

ServicesInitializationState OnlineServices::State() const {
  using enum ServicesInitializationState;
  // Failed and canceled both read as Uninitialized; _attempt begins canceled, which covers the
  // time before the first call.
  return _attempt.IsPending() ? Initializing : _attempt.Succeeded() ? Initialized : Uninitialized;
}

Task<> OnlineServices::Initialize() {
  if (State() == ServicesInitializationState::Uninitialized) _attempt = Attempt();
  return _attempt;
}

Task<> OnlineServices::Attempt() {
  co_await NextFrame();
  if (_failuresToCome > 0) {
    --_failuresToCome;
    throw std::runtime_error("The online services did not answer");
  }
}

}  // namespace tessary
