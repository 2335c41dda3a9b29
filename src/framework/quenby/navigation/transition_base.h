// How screens and layers come and go. A transition keeps no state, so one can serve many at once.
#pragma once

#include "platform/core/async/task.h"
#include "platform/engine/assets/asset.h"

namespace tessary::quenby {

class ScreenLayer;
class ScreenRoot;

// The outgoing screen's PlayOut and the incoming one's PlayIn start in the same frame. A switch
// moves forward when the incoming screen is the later sibling.
class ScreenTransitionBase : public Asset {
 public:
  virtual Task<> PlayIn(ScreenRoot& screen, bool isMovingForward) const = 0;
  virtual Task<> PlayOut(ScreenRoot& screen, bool isMovingForward) const = 0;
  // Once the outgoing screen has been switched off.
  virtual void ResetToInitialState(ScreenRoot& /*screen*/, bool /*isMovingForward*/) const {}
};

class LayerTransitionBase : public Asset {
 public:
  virtual Task<> TransitionIn(ScreenLayer& layer) const = 0;
  virtual Task<> TransitionOut(ScreenLayer& layer) const = 0;
};

// Null makes a screen appear or vanish at once.
class ITransitionSelector {
 public:
  virtual ~ITransitionSelector() = default;
  virtual const ScreenTransitionBase* GetTransitionIn(ScreenRoot& from, ScreenRoot& to) = 0;
  virtual const ScreenTransitionBase* GetTransitionOut(ScreenRoot& from, ScreenRoot& to) = 0;
};

}  // namespace tessary::quenby
