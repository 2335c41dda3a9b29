// A clip applied to one object: its names are looked up and its keys parsed once, so that sampling
// is only arithmetic. A track or a call that does not fit the object is logged and left out.
#pragma once

#include <vector>

#include "platform/core/data/value_ref.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class BoundClip {
 public:
  // The clip must outlive this.
  BoundClip(const AnimationClip& clip, SceneObject& root);

  void Sample(Seconds time);
  void Call(const ClipCall& call) const;

 private:
  struct Track {
    Track(const ClipTrack& authored, SceneObject& object);
    void Sample(Seconds time);

    const ClipTrack* Authored;
    Handle<Component> Holder;
    ValueRef Value;
    std::vector<Vec4> Numbers;  // One for each key; none if the value steps from key to key.
  };

  void Report(std::string_view what, const std::exception_ptr& failure) const;

  const AnimationClip* _clip;
  Handle<SceneObject> _root;
  std::vector<Track> _tracks;
};

}  // namespace tessary
