/*
 * Adds a default clip, a list of named clips and automatic play to ClipHost. The Play overloads
 * come together in the one that takes a clip, which settles looping, calls Run and returns
 * Finished.
 */
#include "platform/engine/animation/clip_player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void ClipPlayer::Describe(Fields& f) {
  ClipHost::Describe(f);
  f("Clip", Clip)("Clips", Clips)("AutoPlay", AutoPlay)("Loop", Loop);
}

Task<> ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip) {
  // A `Loop` that is set wins even when it is false.
  const bool loop = Loop.value_or(clip && clip->Loop);
  Run(std::move(clip), loop);
  return Finished();
}

Task<> ClipPlayer::Play(std::string_view name) {
  if (const auto clip = FindClip(name)) return Play(clip);
  throw std::invalid_argument(fmt::format("{} has no clip '{}'", Object().Path(), name));
}

std::shared_ptr<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
  for (const auto& clip : Clips) {
    // A listed clip comes before a default one of the same name.
    if (clip && clip->AssetName() == name) return clip;
  }
  return Clip && Clip->AssetName() == name ? Clip : nullptr;
}

void ClipPlayer::OnEnable() {
  if (AutoPlay && !IsPlaying()) Play();
}

}  // namespace tessary
