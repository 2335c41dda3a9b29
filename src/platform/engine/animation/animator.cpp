/*
 * Moves between named states, each of which may run a clip through ClipHost. Play makes a state
 * current, runs its clip and then looks at the pending triggers, so one call can pass through
 * several states. OnClipEnded follows a state's Next, and disabling forgets both the state and the
 * triggers.
 */
#include "platform/engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void AnimatorState::Describe(Fields& f) {
  f("Id", Id)("Clip", Clip)("Next", Next)("Trigger", Trigger)("From", From);
}

void Animator::Describe(Fields& f) {
  ClipHost::Describe(f);
  f("States", _states);
}

void Animator::Play(std::string_view name) {
  const AnimatorState& state = Require(&AnimatorState::Id, name);
  _current = state.Id;
  // A state without a clip stops the running one, and no end of a clip will lead out of it.
  Run(state.Clip, state.Clip && state.Clip->Loop);
  FollowTriggers();
}

void Animator::SetTrigger(std::string_view trigger) {
  // Looked up for the exception alone, so that an unknown trigger is not left pending.
  Require(&AnimatorState::Trigger, trigger);
  if (std::ranges::find(_triggers, trigger) == _triggers.end()) _triggers.emplace_back(trigger);
  FollowTriggers();
}

void Animator::OnEnable() {
  if (_current.empty() && !_states.empty()) Play(_states.front().Id);
}

void Animator::OnDisable() {
  _current.clear();
  _triggers.clear();
  ClipHost::OnDisable();
}

void Animator::OnClipEnded() {
  const std::string& next = Require(&AnimatorState::Id, _current).Next;
  if (!next.empty()) Play(next);
}

const AnimatorState& Animator::Require(std::string AnimatorState::* key,
                                       std::string_view name) const {
  const auto state = std::ranges::find(_states, name, key);
  if (state != _states.end()) return *state;
  throw std::invalid_argument(
      fmt::format("The animator of {} knows no '{}'", Object().Path(), name));
}

void Animator::FollowTriggers() {
  if (_current.empty()) return;
  for (const AnimatorState& state : _states) {
    const bool applies = state.From.empty() || std::ranges::count(state.From, _current) > 0;
    // The first state in the list that applies wins. Erasing uses the trigger up, which also ends
    // the recursion through Play.
    if (applies && std::erase(_triggers, state.Trigger) > 0) return Play(state.Id);
  }
}

}  // namespace tessary
