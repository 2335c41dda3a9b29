/*
 * Drives a component through its hooks. Reconcile compares the state it should be in with _running
 * and calls Awake, OnEnable or OnDisable to match; Destroy ends with OnDestroy. Exceptions from
 * hooks are logged and go no further.
 */
#include "platform/engine/scene/component.h"

#include <fmt/format.h>

#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

void ReportFailure(const Component& component) {
  Log::Exception(fmt::format("{} on {}", component.TypeName(), component.Object().Path()),
                 std::current_exception());
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_object) return;
  World::MarkStructureChanged();
  Reconcile();
}

void Component::Destroy() {
  if (_destroyed) return;
  if (this == &GetTransform()) throw std::logic_error("A transform goes only with its object");
  // Set before Reconcile, so that a running component gets OnDisable and a sleeping one is not
  // woken just to be destroyed.
  _destroyed = true;
  Reconcile();
  Finish();
  EndLifetime();
  _object->Remove(*this);
}

void Component::Reconcile() {
  if (!_awake && !_destroyed && _object->IsActiveInHierarchy()) {
    _awake = true;
    Call(&Component::Awake);
  }
  // Awake may have thrown any of the switches.
  const bool shouldRun = _enabled && !_destroyed && _object->IsActiveInHierarchy();
  if (shouldRun == _running) return;
  // Updated before the hook runs, so that a hook which calls SetEnabled re-enters Reconcile with
  // the current state.
  _running = shouldRun;
  World::MarkStructureChanged();
  if (shouldRun) World::Current().Enlist(*this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  // OnDestroy runs at most once, and only after Awake was called.
  if (std::exchange(_awake, false)) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    ReportFailure(*this);
  }
}

void Component::Call(void (Component::*hook)(bool), bool value) {
  try {
    (this->*hook)(value);
  } catch (...) {
    ReportFailure(*this);
  }
}

}  // namespace tessary
