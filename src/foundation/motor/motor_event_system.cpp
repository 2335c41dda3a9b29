/*
 * Switches pointer input through a handle to the engine's event system, taken once at construction
 * and checked by IsThere before each use.
 */
#include "foundation/motor/motor_event_system.h"

#include <stdexcept>

#include "platform/engine/scene/world.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {

MotorEventSystem::MotorEventSystem() : _eventSystem(EventSystem::Current()) {
  World::Current().Quitting.Subscribe(*this, [this] { _quitting = true; });
}

bool MotorEventSystem::Enabled() const { return IsThere() && _eventSystem->IsEnabled(); }

void MotorEventSystem::SetEnabled(bool enabled) {
  if (IsThere()) _eventSystem->SetEnabled(enabled);
}

bool MotorEventSystem::IsThere() const {
  // Once quitting has begun, a missing event system makes Enabled() false and SetEnabled() do
  // nothing.
  if (!_eventSystem && !_quitting) throw std::logic_error("EventSystem was destroyed!");
  return static_cast<bool>(_eventSystem);
}

}  // namespace tessary
