// The base of tests of screens that are built on the framework: its types, a clock, navigation, and
// tracking whose events are kept in a list. Register more in `builder`, then call Start.
#pragma once

#include "framework/quenby/localisation/localisation_system.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/quenby_types.h"
#include "framework/quenby/services/services_registry.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_system.h"
#include "platform/core/container/container.h"
#include "platform/core/time/virtual_clock.h"
#include "platform/engine/animation/motion_types.h"
#include "platform/engine/support/ui_test.h"

namespace tessary::quenby {

// Keeps submitted events in Sent, in the order they are sent, instead of passing them on. The user
// id is fixed at 1234, and tests that expect an exact game id for a room depend on that number.
class RecordingTrackingIntegration final : public ITrackingVantorIntegration {
 public:
  struct SentEvent {
    std::string Name;
    OrderedMap<std::string, std::string> Variables;
  };

  TrackingConfig GetTrackingConfig() override { return Config; }
  std::int64_t GetUserId() override { return 1234; }
  void EvaluateAndSubmitEvent(const std::string& eventName,
                              const OrderedMap<std::string, std::string>& variables) override {
    Sent.push_back({eventName, variables});
  }

  TrackingConfig Config{.Enabled = true};
  std::vector<SentEvent> Sent;
};

class QuenbyTest : public UiTest {
 protected:
  // Nothing is built here, so a derived fixture or a test can still add to `builder`, or change
  // `analytics.Config`, until Start.
  QuenbyTest() {
    RegisterMotionTypes(assets.Types());
    RegisterQuenbyTypes(assets.Types());
    builder.Register<MotorEventsProvider>().As<IMotorEventsProvider>();
    builder.Register<TimeProvider>().As<ITimeProvider>();
    builder.Register<TimeSystem>().As<ITimeSystem>();
    builder.Register<LocalisationSystem>().As<ILocalisationSystem>();
    builder.RegisterInstance<ITrackingVantorIntegration>(analytics);
    builder.Register<TrackingSystem>().As<ITrackingSystem>();
    builder.Register<NavigationSystem>().As<INavigationSystem>();
  }
  // The body runs before the members are destroyed, so objects in the world go while the container
  // and its systems still exist.
  ~QuenbyTest() override { world.Clear(); }

  // Call it once, after the last registration. The scope must be built before it is published and
  // before the accessor can be created from it.
  void Start() {
    scope = builder.Build();
    ServicesRegistry::RegisterScope(*scope);
    scope->Create<NavigationSystemScreenRootAccessor>();
  }

  VirtualClock clock;
  RecordingTrackingIntegration analytics;
  ContainerBuilder builder;
  // Declared last and so destroyed first, while `analytics`, which its systems use, is still
  // alive.
  Owned<Container> scope;
};

}  // namespace tessary::quenby
