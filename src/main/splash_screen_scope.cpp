/*
 * Takes the player from the splash scene into a game or the menu. ConfigureLifetimeScope records
 * whether levels were played without async games and listens for failed settings.
 * AfterInitialization then asks for permissions, lets AsyncEnabledFlow present the change to async
 * games if it is due, and ends with LeaveSplash, which picks the next scene.
 */
#include "main/splash_screen_scope.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/game/flow/load_async_game_notification_action.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/accounts/login_controller.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/common/report_failure.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "device/notifications/local_notifications_controller.h"
#include "device/notifications/request_permissions.h"
#include "features/telemetry/attribution/adjust_controller.h"
#include "foundation/scopes/scope_initializer.h"
#include "platform/core/async/waits.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

// Used both for the amount the popup is given and for the transaction, so the two cannot differ.
constexpr int kConversionGift = 2000;
// A server that cannot be reached never answers, not even with an error.
constexpr Seconds kSettingsPatience = 3s;

// Gives nothing to wait for if the notification's own action has opened its game already.
Task<> LeaveSplash(Container& services) {
  // Asked first, so a game that is to be played from the splash goes before a tapped notification.
  auto& coreMeta = services.Resolve<CoreMetaController>();
  if (coreMeta.ShouldPlayFromSplash()) return coreMeta.PlayFromSplash();

  auto& notifications = services.Resolve<device::LocalNotificationsController>();
  const auto tapped =
      services.Resolve<device::ILocalNotificationsApi>().GetLastRespondedNotification();
  const auto intent = tapped ? notifications.GetIntentData<device::AsyncGameNotificationIntentData>(
                                   tapped->Notification)
                             : std::nullopt;
  // The intent's type is compared as well, so a notification of another kind leads to no game.
  const AsyncGamePtr game =
      intent && intent->IntentType == intent->kIntentName
          ? services.Resolve<LoadAsyncGameNotificationAction>().FindGame(*intent)
          : nullptr;
  // No tap, another kind of intent and a game that is not found all end here. Past this line there
  // is a game, and therefore also a tapped notification to read.
  if (!game)
    return services.Resolve<IScopeInitializer>().InitializeScope(coreMeta.GetMetaSceneName());

  if (notifications.HasBeenConsumed(tapped->Notification.Id)) {
    coreMeta.CoreLoadedFromNotification();
    return {};
  }
  // Marked before the game is loaded, so that a later check finds the notification already used.
  notifications.ConsumeNotification(tapped->Notification);
  return coreMeta.LoadCoreFromSplash(game);
}

}  // namespace

// The view is used further down without a null check, so the scene has to supply it.
void SplashScreenScope::Describe(Fields& f) {
  InitializableLifetimeScope::Describe(f);
  f("ConvertToAsyncView", _convertToAsyncView);
}

void SplashScreenScope::ConfigureLifetimeScope(ContainerBuilder&) {
  Container& root = Root()->GetContainer();
  // Recorded now because async games may be enabled later in the start-up. Disabled with 3 levels
  // started gives true; disabled with none started, or already enabled, gives false.
  _hasPlayedWithoutAsync = !root.Resolve<AsyncGamesModel>().IsEnabled() &&
                           root.Resolve<CoreMetaProgressionUserStateModel>().StartedLevels() > 0;
  // Subscribed here, not in WaitForSettings, so that a failure before that wait begins still
  // counts.
  root.Resolve<vantor::ICommonMethods>().OnSettingsFailed.Subscribe(
      *this, [this] { _settingsFailed = true; });
}

Task<> SplashScreenScope::AfterInitialization(Container* resolver) {
  CrashReporter::SetUserId(std::to_string(resolver->Resolve<vantor::IUserMethods>().GetUserId()));
  co_await resolver->Resolve<device::RequestPermissions>().TryRequestPermissions();
  resolver->Resolve<telemetry::IAdjustController>().TrackEvent(telemetry::Triggers::AppLaunch);
  co_await AsyncEnabledFlow(resolver);
  // This scope ends with its scene, so the last step is the root's.
  LeaveSplash(*resolver).Then(*Root(), [] { TickUtility::Reset(); }).Forget();
}

Task<> SplashScreenScope::AsyncEnabledFlow(Container* resolver) {
  const auto& asyncGames = resolver->Resolve<AsyncGamesModel>();
  // Read before the wait, which may change the answer. If the settings then enable async games,
  // wasDisabled is still true and the popup is shown; if they were enabled all along, only
  // ForceShow brings it up.
  const bool wasDisabled = _hasPlayedWithoutAsync || !asyncGames.IsEnabled();
  if (!asyncGames.IsEnabled()) co_await WaitForSettings(resolver);
  if (asyncGames.IsEnabled() && (wasDisabled || _convertToAsyncView->ForceShow()))
    co_await WaitForConvertToAsyncPopup(resolver);
}

Task<> SplashScreenScope::WaitForSettings(Container* resolver) {
  const auto& common = resolver->Resolve<vantor::ICommonMethods>();
  const auto& login = resolver->Resolve<LoginController>();
  // The timer starts before the wait, so it limits the whole of it. The wait does not tell which
  // of the four conditions ended it; the caller asks IsEnabled() again.
  const Task<> patience = UnscaledDelay(kSettingsPatience);
  co_await WaitUntil([&] {
    return common.SettingsAge() || _settingsFailed || login.LoginFailed() || !patience.IsPending();
  });
}

Task<> SplashScreenScope::WaitForConvertToAsyncPopup(Container* resolver) {
  try {
    Promise<> done;
    // Subscribed before the view is shown, so that an early answer is kept in the promise until
    // the wait below.
    _convertToAsyncView->OnDone.Subscribe(*this, [done]() mutable { done.Resolve(); });
    _convertToAsyncView->Object().SetActive(true);
    _convertToAsyncView->Setup(kConversionGift);

    auto& transactions = resolver->Resolve<ITransactionController>();
    const auto gift =
        TransactionResourceKeys::Receive({"convert_to_async"}, {{"Gem", kConversionGift}});
    // A gift that the prediction turns down is passed over. The gift is handled before the wait,
    // so it does not depend on the player closing the popup.
    if (transactions.PredictTransaction(gift).Success) transactions.HandleTransaction(gift);
    tracking::TrackingApi::Trackgui_interaction({.GuiElement = "convert_to_async",
                                                 .GuiScreen = "convert_to_async_view",
                                                 .GuiValue = "show"});
    co_await Task<>(done);
  } catch (...) {
    // A failure in the popup is reported but goes no further, so the start-up carries on.
    ReportFailure(std::current_exception(), this);
  }
  // Placed after the try block so that the view is hidden on success and on failure alike.
  _convertToAsyncView->Object().SetActive(false);
}

}  // namespace tessary
