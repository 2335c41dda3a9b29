// An authored animation: tracks of keys that drive fields, and methods to call on the way. A clip
// holds no state, so any number of objects can play it. docs/authoring.md shows the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time/seconds.h"
#include "platform/engine/animation/ease.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class SceneObject;

struct ClipKey {
  Seconds Time{};
  std::string Value;            // As an attribute of that field would have it.
  std::optional<Ease> Arrival;  // The ease from the key before, if not the track's.
};

struct ClipKeys {
  // Keys of "time: value [ease]" between semicolons: "0: 0; 0.3: 1.2 OutBack; 0.5: 1". Throws
  // std::invalid_argument on anything else, and on times out of order.
  static ClipKeys Parse(std::string_view text);

  std::vector<ClipKey> All;
};

struct ClipTrack {
  void Describe(Fields& f);

  std::string Object;  // A path or a name below the playing object; empty for that object itself.
  std::string Field;   // "Scale", or "Component.Field".
  ClipKeys Keys;
  Ease DefaultEase = Ease::InOutSine;
  bool Relative = false;  // The keys are added to the value that the field had at first.
};

struct ClipCall {
  void Describe(Fields& f);

  Seconds Time{};
  std::string Object;
  std::string Method;
  std::string Argument;
};

class AnimationClip : public Asset {
 public:
  void Describe(Fields& f) override;

  // Up to its last key or call, unless a longer time is given.
  Seconds Length() const;

  // Poses `root` as at `time`, and calls nothing. To do so every frame, keep a BoundClip.
  void Sample(SceneObject& root, Seconds time) const;

  bool Loop = false;
  std::vector<ClipTrack> Tracks;
  std::vector<ClipCall> Calls;  // By time.

 protected:
  void OnLoaded() override;

 private:
  Seconds _length{};
};

}  // namespace tessary
