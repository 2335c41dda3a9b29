/*
 * Passes the main loop's and the world's events on as the provider's own, through subscriptions
 * made once in the constructor and owned by the provider.
 */
#include "foundation/motor/motor_events_provider.h"

#include "platform/core/async/main_loop.h"
#include "platform/engine/scene/world.h"

namespace tessary {

MotorEventsProvider::MotorEventsProvider() {
  const MainLoop& loop = MainLoop::Current();
  loop.On(LoopTiming::Update).Subscribe(*this, [this, &loop] { OnUpdate.Raise(loop.DeltaTime()); });
  loop.On(LoopTiming::LateUpdate).Subscribe(*this, [this, &loop] {
    OnLateUpdate.Raise(loop.DeltaTime());
  });
  // Each fixed update reports the constant step and not the frame's time.
  loop.On(LoopTiming::FixedUpdate).Subscribe(*this, [this] {
    OnFixedUpdate.Raise(MainLoop::kFixedStep);
  });

  // The loop subscriptions above still work without a world; only pause and focus are then never
  // raised.
  if (!World::Exists()) return;
  World& world = World::Current();
  world.PauseChanged.Subscribe(*this,
                               [this](bool paused) { OnApplicationPauseChanged.Raise(paused); });
  world.FocusChanged.Subscribe(*this,
                               [this](bool focused) { OnApplicationFocusChanged.Raise(focused); });
}

}  // namespace tessary
