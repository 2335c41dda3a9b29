/*
 * Composes the application. Start puts the scope on a scene object of its own, fills in what it
 * was given and builds it. Configuration then sets the frame rate and fills one container with the
 * platform's services, the backend, the shell, the game, its features and the framework. After
 * that, a few services are created at once, because they have work to do before another class
 * would ask for them. Most of these are reached through the framework, so its initialization has
 * to come first.
 */
#include "main/application_scope.h"

#include <algorithm>
#include <cmath>

#include "app/game/core_meta_configurator.h"
#include "app/game/levels/levels_configurator.h"
#include "app/game/themed/themed_games_service.h"
#include "app/meta/meta_configurator.h"
#include "app/shell/accounts/user_management_configurator.h"
#include "app/shell/currencies/currency_model_configurator.h"
#include "app/shell/shell_configurators.h"
#include "app/shell/startup/basic_configurators.h"
#include "app/shell/startup/force_upgrade.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/transactions/interrupted_purchases.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/transactions/transaction_journal.h"
#include "app/ui/common/feedback_configurator.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/debug_console/debug_console.h"
#include "app/ui/feedback/feedback_popup_controller.h"
#include "app/ui/feedback/report_core_config.h"
#include "app/ui/navigation/flow_configurator.h"
#include "app/ui/rewards/rewards_configurator.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/settings/settings_system.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "device/notifications/local_notifications_configurator.h"
#include "features/ads/ads_configurator.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/happenings_configurator.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"
#include "features/quests/quests_configurator.h"
#include "features/shop/shop_configurator.h"
#include "features/social/arcade/friends_arcade_service.h"
#include "features/social/feature_information/feature_information_service.h"
#include "features/social/invites/rewarded_invites_service.h"
#include "features/social/links/deep_link_service.h"
#include "features/social/rate_us/rate_us_configurator.h"
#include "features/social/share/share_game_service.h"
#include "features/social/social_configurator.h"
#include "features/social/survey/survey_configurator.h"
#include "features/spinner/spinner_configurator.h"
#include "features/telemetry/telemetry_configurators.h"
#include "framework/quenby/quenby_configurator.h"
#include "main/competitions_configurator.h"
#include "menu/scope/menu_configurator.h"
#include "platform/core/events/message_bus.h"
#include "platform/engine/tuning.h"
#include "platform/services/adverts/test_advert_screen.h"
#include "platform/services/consent/desktop_consent_service.h"
#include "platform/services/device/device_facts.h"
#include "platform/services/haptics/haptic_device.h"
#include "platform/services/notifications/desktop_notification_service.h"
#include "platform/services/photos/desktop_image_picker.h"
#include "platform/services/reporting/analytics_service.h"
#include "platform/services/reporting/desktop_attribution_service.h"
#include "platform/services/reporting/desktop_crash_reporter.h"
#include "platform/services/store/test_purchase_sheet.h"
#include "platform/services/support/desktop_support_service.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {
namespace {

// A floor and not a ceiling: a faster display gets its own rate.
constexpr int kUsualFrameRate = 60;

// The desktop's stand-ins for a phone's services.
void ConfigurePlatformServices(ContainerBuilder& builder) {
  builder.Register<MessageBus>();

  // From here on the services are registered by interface. Exchanging one for another
  // implementation changes its line here, while the classes that take the interface stay as they
  // are.
  builder.Register<DesktopAnalyticsService>().As<IAnalyticsService>();
  builder.Register<DesktopAttributionService>().As<IAttributionService>();
  builder.Register<TestPurchaseSheet>().As<IPurchaseSheet>();
  builder.Register<DesktopAppStore>().As<IAppStore>();
  builder.Register<TestAdvertScreen>().As<ITestAdvertScreen>();
  builder.Register<TestBannerStrip>().As<ITestBannerStrip>();
  builder.Register<DesktopAdNetwork>().As<IAdMediationSdk>();
  builder.Register<DesktopConsentService>().As<IConsentService>();
  builder.Register<DesktopImagePicker>().As<IImagePicker>();
  builder.Register<DesktopSupportService>().As<ISupportService>();
  builder.Register<DesktopHapticDevice>().As<IHapticDevice>();
  builder.Register<DesktopNotificationService>().As<INotificationService>();
  builder.Register<DesktopCrashReporter>().As<ICrashReporter>();
}

}  // namespace

// The rate is rounded and not cut, so a display that reports 119.88 gets 120 instead of 119, and
// 59.94 gives 60. The floor then lifts a slow display, such as one of 30, to 60, and does the same
// for a reported rate of 0.
int TargetFrameRateFor(float displayRefreshRate) {
  return std::max(kUsualFrameRate, static_cast<int>(std::lround(displayRefreshRate)));
}

void ApplicationScope::Start(std::string apiUrl, LevelTester levelTester) {
  auto& scope = SceneObject::Create("ApplicationScope").AddComponent<ApplicationScope>();
  scope._apiUrl = std::move(apiUrl);
  scope._levelTester = std::move(levelTester);
  // Comes last, because the configuration registers the level tester from its field and would
  // otherwise find it unset.
  scope.Build();
}

void ApplicationScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  // Taken from the display once, as the scope is configured; nothing here follows a later change
  // of the refresh rate.
  EngineTuning::Current().TargetFrameRate =
      TargetFrameRateFor(IDeviceFacts::Current().CurrentRefreshRate());
  ConfigurePlatformServices(builder);
  // Each configurator in this method is a temporary that is gone when its statement ends. What it
  // registers must therefore not keep a reference to the configurator or to its members.
  EventSystemConfigurator().Configure(builder);
  ConfigureBackend(builder);

  BasicMotorFeaturesConfigurator().Configure(builder);
  BasicUIConfigurator().Configure(builder);
  UserManagementConfigurator().Configure(builder);
  ApplicationSettingsConfigurator().Configure(builder);
  puzzle::RegisterPuzzleSettings(builder);
  UserStatesConfigurator().Configure(builder);
  telemetry::UserAcquisitionConfigurator().Configure(builder);
  telemetry::TrackingConfigurator().Configure(builder);
  ForceUpgradeConfigurator().Configure(builder);
  FlowConfigurator().Configure(builder);
  ScreenInputBlockerConfigurator().Configure(builder);
  FeedbackConfigurator().Configure(builder);
  TopBarConfigurator().Configure(builder);
  MetaPopupSchedulerConfigurator().Configure(builder);
  social::RateUsConfigurator().Configure(builder);
  builder.Register<ReportCoreConfig>();
  builder.Register<FeedbackPopupController>();
  device::LocalNotificationsConfigurator().Configure(builder);

  RewardsConfigurator().Configure(builder);
  CurrencyModelConfigurator().Configure(builder);
  builder.Register<TransactionJournal>();
  // One registration answers for both interfaces, so a class that only reads transactions can ask
  // for the narrower one.
  builder.Register<TransactionModel>().As<IReadWriteTransactionModel, IReadOnlyTransactionModel>();
  builder.Register<TransactionController>().As<ITransactionController>();
  // AfterInitialization resolves this by its concrete type, so it has to stay available under that
  // type.
  builder.Register<InterruptedPurchases>();
  builder.Register<SettingsSystem>();
  // The framework's debug system starts it for the players whom the server lists.
  builder.Register<DebugConsole>().As<DebugConsole, quenby::IDebugConsole>();
  // This system and the next are registered separately under their own types, so a class chooses
  // between them by the type it names.
  builder.Register<StatisticsSystem>();
  builder.Register<TessaryStatisticsSystem>();
  MetaModelsConfigurator().Configure(builder);

  CoreMetaConfigurator().Configure(builder);
  HappeningsConfigurator().Configure(builder);
  builder.Register<LetterBlockerInfoPopupController>();
  CollectionMessagesConfigurator().Configure(builder);
  // An existing object is registered here, the one that was handed to Start, and not a type for
  // the container to construct.
  builder.RegisterValue(_levelTester);
  LevelsConfigurator().Configure(builder);

  ads::AdsConfigurator().Configure(builder);
  shop::ShopConfigurator().Configure(builder);
  spinner::SpinnerConfigurator().Configure(builder);
  quests::QuestsConfigurator().Configure(builder);
  social::SocialConfigurator().Configure(builder);
  social::SurveyConfigurator().Configure(builder);

  menu::MenuConfigurator().Configure(builder);

  quenby::CoreConfigurator().Configure(builder);
  quenby::QuenbyConfigurator().Configure(builder);
  // Two configurators share this name and only the namespace tells them apart. This is not the
  // live_events one that follows, and both have to run.
  CompetitionsConfigurator().Configure(builder);
  // The game's own ports and extensions, and the facade built over them.
  live_events::CompetitionsConfigurator().Configure(builder);
}

Task<> ApplicationScope::AfterInitialization(Container* resolver) {
  // Has to stay first: the DefaultService calls below are given no container and go through the
  // framework, which must be ready by then. The call is not awaited, so it has done its waiting by
  // the time it returns.
  quenby::QuenbyConfigurator::WaitUntilInitialized(*resolver);
  // The result is dropped, here and in the calls below. What counts is that the object exists from
  // now on, and not only once some class asks for it.
  resolver->Resolve<InterruptedPurchases>();
  quenby::DefaultService<ThemedGamesService>();
  // Listens from the start, so that what a feature explains before its screen opens is kept.
  quenby::DefaultService<social::FeatureInformationService>();
  // Its timed popup is offered from the first visit to the menu.
  quenby::DefaultService<social::FriendsArcadeService>();
  // Links may open the game from the start, and invite tokens may wait to be counted.
  quenby::DefaultService<social::ShareGameService>();
  quenby::DefaultService<social::DeepLinkService>();
  quenby::DefaultService<social::RewardedInvitesService>();
  // This is a plain function and not a coroutine, so all the steps above have run before the
  // caller receives the task.
  return {};
}

}  // namespace tessary
