// A booster's effect on its way to where it acts. It flies within its target, and so follows it.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/particles.h"
#include "puzzle/view/common/done.h"

namespace tessary::puzzle {

struct BoosterTrailModel {
  Handle<SceneObject> TargetTransform;
  Vec3 TargetPosition{0};  // In the target's own space.
  Done OnComplete;
};

class BoosterTrail final : public Component {
 public:
  // Flies from where it is, as a child of the target, and destroys itself when it has faded.
  void Init(BoosterTrailModel model) { Fly(std::move(model)).Forget(); }
  void Describe(Fields& f) override;

 private:
  Task<> Fly(BoosterTrailModel model);

  Handle<Particles> _particleSystem;
  Handle<Particles> _trail;
  Seconds _duration = 0.6s;
  Ease _ease = Ease::InOutCubic;
};

}  // namespace tessary::puzzle
