/*
 * Registers the clip asset and the two components that play clips with the type registry.
 */
#include "platform/engine/animation/motion_types.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

void RegisterMotionTypes(TypeRegistry& types) { types.Add<AnimationClip, ClipPlayer, Animator>(); }

}  // namespace tessary
