// The start-up queue. Every entry is constructed, in this order, before the first is initialized,
// so that a service near the end already listens while an early step waits for the login.
#include "app/game/flow/load_async_game_notification_action.h"
#include "app/game/flow/menu_links.h"
#include "app/game/levels/remote_level_download_controller.h"
#include "app/game/themed/themed_games_system.h"
#include "app/meta/async_games/async_games_scheduler.h"
#include "app/meta/feature_information/feature_information_system.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/accounts/account_forms.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/language/language_system.h"
#include "app/shell/startup/consent_adapters.h"
#include "app/shell/startup/force_upgrade.h"
#include "app/shell/startup/settings_adapters.h"
#include "app/shell/startup/startup_adapters.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/user_state/user_state_controller.h"
#include "app/ui/common/button_feedback_controller.h"
#include "app/ui/rewards/reward_flow.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/settings/settings_system.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "competitions/competitions_api.h"
#include "device/audio/audio_center_controller.h"
#include "device/haptics/haptic_feedback_controller.h"
#include "device/notifications/local_notifications_controller.h"
#include "features/ads/game_ads.h"
#include "features/live_events/happenings/happenings_game_event_model.h"
#include "features/quests/sprite_loader.h"
#include "features/quests/tessary_quest_scheduling_system.h"
#include "features/quests/tessary_quest_system.h"
#include "features/quests/tessary_time_system.h"
#include "features/shop/catalogue/shop_controller.h"
#include "features/shop/free_currency/free_currency_controller.h"
#include "features/shop/free_currency/free_currency_model.h"
#include "features/shop/offers/offer_system.h"
#include "features/social/arcade/friends_arcade_system.h"
#include "features/social/friends/tessary_friend_system.h"
#include "features/social/invites/rewarded_invites_system.h"
#include "features/social/rate_us/rate_us_controller.h"
#include "features/social/survey/player_survey_controller.h"
#include "features/telemetry/attribution/adjust_initialization_adapter.h"
#include "features/telemetry/attribution/ads_initialization_adapter.h"
#include "features/telemetry/attribution/firebase_events_controller.h"
#include "features/telemetry/context/economy_tracking_controller.h"
#include "features/telemetry/context/tracking_controller.h"
#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/players/players_system.h"
#include "main/application_scope.h"
#include "menu/gifts/welcome_back_reminder.h"
#include "puzzle/view/bot/bot_tracking.h"
#include "tools/debug/debugger_adapters.h"

namespace tessary {

// Builds the list afresh on each call and returns it by value. Nothing in the body reads a member
// of the scope or tests a condition, so the order is the same on every run, whatever the settings
// say. The adapters, which stand for steps of the start-up, are entered with Init, and the
// services and systems with Resolve; a new entry should follow the same split. Its position counts
// twice, once for construction and once for initialization, so before moving a line, check what it
// needs from the entries above and what those below expect of it.
std::vector<InitType> ApplicationScope::InitializationQueue() const {
  // The braces evaluate their entries from top to bottom, and the vector keeps that order; the
  // entries are copied out of the initializer list, so InitType has to stay copyable. Several
  // neighbours form chains: the loading screen comes before the waits, both waits for settings
  // before the login, and the automatic username after it. Further down, the currency data
  // precedes the wallet wrapper, and that precedes the currency page of the console.
  // HappeningsController stands far below the wait for the client settings, yet exists before that
  // wait begins, because construction runs through the whole list first.
  return {
      // Ahead of everything that shows a text.
      InitType::Resolve<LanguageSystem>(),

      // What the game cannot begin without.
      InitType::Init<ShowLoadingScreenInitializationAdapter>(),
      InitType::Init<WaitForCMPInitializationAdapter>(),
      InitType::Init<MotorServicesInitializationAdapter>(),
      InitType::Init<WaitForClientSettingsInitializationAdapter>(),
      InitType::Init<WaitForRequiredApplicationSettingsInitializationAdapter>(),
      InitType::Init<LoginInitializationAdapter>(),
      InitType::Init<SetAutomaticUsernameAdapter>(),
      InitType::Init<telemetry::AdjustInitializationAdapter>(),
      InitType::Init<AppTrackingInitializationAdapter>(),

      // The console's pages, the wallet, the outside services and the boards.
      InitType::Resolve<quenby::IDebugSystem>(),
      // The framework's systems that offer the console a page.
      InitType::Resolve<quenby::IPlayersSystem>(),
      InitType::Init<TimeDebuggerInitializationAdapter>(),
      InitType::Init<UserDebuggerInitializationAdapter>(),
      InitType::Init<QuestsDebuggerInitializationAdapter>(),
      InitType::Resolve<TessaryCurrencyData>(),
      InitType::Resolve<TessaryWalletWrapper>(),
      InitType::Init<CurrencyDebuggerInitializationAdapter>(),
      InitType::Init<AdDebuggerInitializationAdapter>(),
      InitType::Init<InviteFriendDebuggerInitializationAdapter>(),
      InitType::Init<CrashReporterInitializationAdapter>(),
      InitType::Init<telemetry::AdsInitializationAdapter>(),
      InitType::Init<FriendsDebuggerInitializationAdapter>(),
      InitType::Init<DeepLinkDebuggerInitializationAdapter>(),
      InitType::Init<RemoteLevelsInitializationAdapter>(),
      InitType::Init<SurveyDebuggerInitializationAdapter>(),
      InitType::Init<PlayerLevelProgressionDebuggerInitializationAdapter>(),

      // Services that nobody else asks for, but that listen from the start.
      InitType::Resolve<ForceUpgradeController>(),
      InitType::Resolve<RegistrationController>(),
      InitType::Resolve<TermsOfServiceController>(),
      InitType::Resolve<UserStateController>(),
      InitType::Resolve<telemetry::TrackingController>(),
      InitType::Resolve<telemetry::EconomyTrackingController>(),
      InitType::Resolve<puzzle::IBotTracking>(),
      InitType::Resolve<IGameTrackingController>(),
      InitType::Resolve<device::AudioCenterController>(),
      InitType::Resolve<device::HapticFeedbackController>(),
      InitType::Resolve<ButtonFeedbackController>(),
      InitType::Resolve<TopBarController>(),
      InitType::Resolve<device::LocalNotificationsController>(),
      // Constructed before the client settings arrive, whose update the happenings wait for.
      InitType::Resolve<HappeningsController>(),
      InitType::Resolve<HappeningsGameEventController>(),
      InitType::Resolve<telemetry::IAdjustController>(),
      InitType::Resolve<telemetry::IFirebaseEventsController>(),
      // The competitions engine, whose first update comes with the next frame.
      InitType::Resolve<competitions::ICompetitionsApi>(),
      InitType::Resolve<menu::WelcomeBackReminder>(),
      InitType::Resolve<social::TessaryFriendSystem>(),
      InitType::Resolve<TessaryStatisticsSystem>(),
      InitType::Resolve<ads::GameAds>(),
      InitType::Resolve<shop::ShopController>(),
      InitType::Resolve<shop::FreeCurrencyModel>(),
      InitType::Resolve<shop::FreeCurrencyController>(),
      InitType::Resolve<ThemedGamesSystem>(),
      InitType::Resolve<MetaPopupSchedulerSystem>(),
      InitType::Resolve<social::FriendsArcadeSystem>(),
      InitType::Resolve<social::PlayerSurveyController>(),
      InitType::Resolve<social::RewardedInvitesSystem>(),
      InitType::Resolve<social::RateUsController>(),
      InitType::Resolve<LevelTestSystem>(),
      InitType::Resolve<SettingsSystem>(),
      InitType::Resolve<quests::SpriteLoader>(),
      InitType::Resolve<quests::TessaryTimeSystem>(),
      InitType::Resolve<quests::TessaryQuestSystem>(),
      InitType::Resolve<TessaryQuestObjectiveTrackerSystem>(),
      InitType::Resolve<quests::TessaryQuestSchedulingSystem>(),
      InitType::Resolve<LoadAsyncGameNotificationAction>(),
      InitType::Resolve<MenuLinks>(),
      InitType::Resolve<AsyncGamesScheduler>(),
      InitType::Resolve<PlayerLevelProgressionModel>(),
      InitType::Resolve<FeatureInformationSystem>(),
      InitType::Resolve<shop::OfferSystem>(),
      InitType::Resolve<RewardFlowSystem>(),
      InitType::Resolve<LoginExceptionHandling>(),
  };
}

}  // namespace tessary
