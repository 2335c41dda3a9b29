// What the clip player and the animator share: one clip at a time, running on the component's
// object in the animation phase, in game time. Disabling the component stops it where it stands.
#pragma once

#include <map>
#include <memory>

#include "platform/core/async/promise.h"
#include "platform/core/events/event.h"
#include "platform/engine/animation/bound_clip.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class ClipHost : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsPlaying() const { return _run != nullptr; }
  void Stop();
  // Moves the running clip to that time, without the calls that lie before it.
  void Seek(Seconds time);
  // Ends when the running clip ends, is stopped or is replaced; is cancelled with the object.
  Task<> Finished() const { return _run ? _run->Done : Task<>::Resolved(); }

  float Speed = 1;

 protected:
  // Shows the first pose at once.
  void Run(std::shared_ptr<const AnimationClip> clip, bool loop);
  const AnimationClip* RunningClip() const { return _run ? _run->Clip : nullptr; }

  // The clip has played to its end.
  virtual void OnClipEnded() {}
  void OnDisable() override { Stop(); }

 private:
  struct Playback {
    const AnimationClip* Clip;
    BoundClip* Bound;
    bool Loop;
    Promise<> Done;
    Seconds Time{};
    std::size_t NextCall = 0;
  };

  void Tick();
  void CallUpTo(Playback& run, Seconds time);

  // Kept, so that relative tracks count from the same values however often a clip is cut short.
  std::map<std::shared_ptr<const AnimationClip>, BoundClip> _bound;
  std::shared_ptr<Playback> _run;
  Subscription _ticking;
};

}  // namespace tessary
