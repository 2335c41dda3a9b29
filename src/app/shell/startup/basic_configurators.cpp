/*
 * Fills a root scope with the engine's services and with the loading screen, screen locker and
 * message box. Services and controllers are registered by type, mostly behind interfaces, whereas
 * configs are loaded from the asset catalog while Configure runs. The catalog must therefore be
 * current and hold those assets before these configurators are applied. Each screen consists of a
 * controller, a factory for its view and a config.
 */
#include "app/shell/startup/basic_configurators.h"

#include "app/shell/startup/force_upgrade.h"
#include "app/shell/startup/startup_adapters.h"
#include "foundation/motor/motor_event_system.h"
#include "foundation/motor/motor_events_provider.h"
#include "foundation/motor/scene_manager.h"
#include "foundation/scopes/scope_initializer.h"
#include "foundation/screens/screen_locker.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {

void EventSystemConfigurator::Configure(ContainerBuilder& builder) {
  // The engine's, which lives as long as its world, across every scene.
  builder.RegisterLookup<EventSystem>(
      [](Container&) -> EventSystem& { return EventSystem::Current(); });
  builder.Register<MotorEventSystem>().As<IEventSystem>();
}

void BasicMotorFeaturesConfigurator::Configure(ContainerBuilder& builder) {
  AssetCatalog& assets = AssetCatalog::Current();
  builder.Register<MotorEventsProvider>().As<IMotorEventsProvider>();
  // The loaded asset is dereferenced on the spot, so it has to exist under exactly this name; the
  // same goes for the other configs loaded here.
  builder.RegisterInstance(*assets.Load<MotorServicesConfig>("MotorServicesConfig"))
      .As<IMotorServicesConfig>();
  builder.Register<MotorServices>().As<IMotorServices>();
  builder.Register<GameSceneManager>().As<ISceneManager>();
  builder.Register<ScopeInitializer>().As<IScopeInitializer>();
  builder.RegisterInstance(*assets.Load<AssetsConfig>("AssetsConfig")).As<IAssetsConfig>();
}

void BasicUIConfigurator::Configure(ContainerBuilder& builder) {
  AssetCatalog& assets = AssetCatalog::Current();
  builder.Register<LoadingScreenController>().As<ILoadingScreenController>();
  builder.Register<LoadingScreenFactory>().As<IFactory<ILoadingScreenView>>();
  // The screen configs are registered under their own class, unlike the two configs above, which
  // are reached through an interface.
  builder.RegisterInstance(*assets.Load<LoadingScreenConfig>("LoadingScreenConfig"));
  // ApplicationSettingsConfigurator relies on this controller being in the scope.
  builder.Register<ScreenLockerController>().As<IScreenLockerController>();
  builder.Register<ScreenLockerFactory>().As<IFactory<IScreenLockerView>>();
  builder.RegisterInstance(*assets.Load<ScreenLockerConfig>("ScreenLockerConfig"));
  builder.Register<MessageBoxController>().As<IMessageBoxController>();
  builder.Register<MessageBoxFactory>().As<IFactory<IMessageBoxView>>();
  builder.RegisterInstance(*assets.Load<MessageBoxConfig>("MessageBoxConfig"));
}

// These are the types behind assets loaded by name: AssetsConfig above, and ForceUpgradeConfig
// with the view that its template refers to.
void RegisterStartupTypes(TypeRegistry& types) {
  types.Add<AssetsConfig, ForceUpgradeConfig, ForceUpdateView>();
}

}  // namespace tessary
