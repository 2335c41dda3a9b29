// Plays clips on its object, on request or by itself when it is enabled.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/animation/clip_host.h"

namespace tessary {

class ClipPlayer : public ClipHost {
 public:
  void Describe(Fields& f) override;

  // Each starts from the beginning and gives Finished(). Playing no clip only stops.
  Task<> Play() { return Play(Clip); }
  Task<> Play(std::shared_ptr<const AnimationClip> clip);
  // Throws std::invalid_argument if the player has no clip of that name.
  Task<> Play(std::string_view name);

  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

  using ClipHost::IsPlaying;
  bool IsPlaying(const AnimationClip& clip) const { return RunningClip() == &clip; }

  std::shared_ptr<AnimationClip> Clip;                // The default one.
  std::vector<std::shared_ptr<AnimationClip>> Clips;  // Further ones, to be played by name.
  bool AutoPlay = false;
  std::optional<bool> Loop;  // Overrides the clips' own setting.

 protected:
  void OnEnable() override;
};

}  // namespace tessary
