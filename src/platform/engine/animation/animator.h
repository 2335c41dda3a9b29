// A state machine of clips. Code plays a state by name or sets a trigger; a state may lead on to
// another when its clip ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/clip_host.h"

namespace tessary {

struct AnimatorState {
  void Describe(Fields& f);

  std::string Id;
  std::shared_ptr<AnimationClip> Clip;  // None for a state that only waits.
  std::string Next;                     // The state after the clip; empty to hold its last pose.
  std::string Trigger;                  // The trigger that leads here, if any,
  std::vector<std::string> From;        // and from which states; empty for all.
};

class Animator : public ClipHost {
 public:
  void Describe(Fields& f) override;

  // Both throw std::invalid_argument for a name that no state has.
  void Play(std::string_view state);
  // A trigger that does not apply to the present state stays set until a state that it applies to.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger) { std::erase(_triggers, trigger); }

  // Empty while the animator is off.
  const std::string& CurrentState() const { return _current; }

 protected:
  // Begins in the first state.
  void OnEnable() override;
  void OnDisable() override;
  void OnClipEnded() override;

 private:
  const AnimatorState& Require(std::string AnimatorState::* key, std::string_view name) const;
  void FollowTriggers();

  std::vector<AnimatorState> _states;
  std::vector<std::string> _triggers;
  std::string _current;
};

}  // namespace tessary
