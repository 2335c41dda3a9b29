/*
 * Runs local notifications against a desktop service that keeps them in a file, from scheduling on
 * leaving the app to tapping one and asking for permission. Tests fill a list of wanted
 * notifications; the controller asks for them when the app loses focus or quits, and coming back
 * cancels what is pending. Launch rebuilds the container to stand for a new process, so only the
 * stored file and the backend rig carry over. The clock starts at 20:00 on 15 January 2025, and
 * the expected times count from there.
 */
#include "backend/services/support/backend_rig.h"
#include "device/device_types.h"
#include "device/notifications/local_notifications_configurator.h"
#include "platform/core/files/file_io.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/input/input.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/notifications/desktop_notification_service.h"
#include "tracking/support/tracked_events.h"

namespace tessary::device {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OpenGameAction final : public NotificationAction {
 public:
  explicit OpenGameAction(NotificationActionService& service) : NotificationAction(service) {}

  std::string_view Name() const override { return AsyncGameNotificationIntentData::kIntentName; }
  void Run(const std::string& intentJson) override { Runs.push_back(intentJson); }

  std::vector<std::string> Runs;
};

class NotificationsTest : public EngineTest {
 protected:
  NotificationsTest() {
    RegisterDeviceTypes(assets.Types());
    backend.PatchSetting("LocalNotificationsConfig", R"({"SilenceNotificationsEndHour": 6})");
    backend.StartLoggedIn();
    backend.Time.Set(DateTime::Utc(2025, 1, 15, 20));
    Launch();
  }

  void Launch() {
    // The old container goes before a new one is built, so two services are not alive over the
    // same file.
    scope.reset();
    ContainerBuilder builder;
    backend.RegisterIn(builder);
    builder.Register<DesktopNotificationService>().As<INotificationService>();
    builder.Register<OpenGameAction>();
    LocalNotificationsConfigurator().Configure(builder);
    scope = builder.Build();
    // These pointers belong to the container and dangle once scope is reset; read them again after
    // Launch.
    scope->Fill(device, api, controller, action);
    // The list is read when the event is raised, so Want also works after Launch.
    controller->OnWillScheduleNotifications.Subscribe(owner, [this] {
      for (const auto& notification : wanted) controller->RegisterLocalNotification(notification);
    });
  }

  // The key doubles as the title, which lets Schedule identify entries by it.
  void Want(const std::string& key, TimeSpan after) {
    wanted.push_back(
        {key, key, "Your turn", after, 1, ToJsonText(AsyncGameNotificationIntentData::For(12))});
  }

  std::vector<std::string> Schedule() const {
    std::vector<std::string> lines;
    for (const auto& entry : device->Entries())
      lines.push_back(entry.Content.FireTime.ToString("dd HH:mm:ss ") + entry.Content.Title);
    return lines;
  }

  void LeaveUntilOneFires() {
    device->SetPermission(PermissionAnswer::Granted);
    Want("Robin has played", 60s);
    world.SetFocus(false);
    Advance(61s);
  }

  BackendRig backend;
  tracking::TrackedEvents events;
  std::vector<LocalNotification> wanted;
  // Declared after the backend, so the container is destroyed while the services it was given
  // still exist.
  Owned<Container> scope;
  DesktopNotificationService* device = nullptr;
  LocalNotificationsApi* api = nullptr;
  LocalNotificationsController* controller = nullptr;
  OpenGameAction* action = nullptr;
};

TEST_F(NotificationsTest, LeavingSchedulesAroundTheNightAndComingBackCancels) {
  // From 20:00, "late" is due at 02:10:05 and "night" at 23:30:20; both are moved to around the
  // patched hour of 6. "evening" at 21:00 and "morning" at 06:00 keep their times. The entries
  // follow the order of the wanted times, not the moved ones, so "late" at 06:29:05 comes before
  // "morning". The one named Tessary is added by the controller for a day after leaving.
  Want("late", 6h + 10min + 5s);
  Want("night", 3h + 30min + 20s);
  Want("evening", 1h);
  Want("morning", 10h);
  // Leaving brings both a loss of focus and a pause; the list must not hold the notifications
  // twice.
  world.SetFocus(false);
  world.SetPaused(true);
  EXPECT_THAT(Schedule(), ElementsAre("15 21:00:00 evening", "15 21:00:00 GameNotifications",
                                      "16 05:59:20 night", "16 06:29:05 late",
                                      "16 06:00:00 morning", "16 20:00:00 Tessary"));

  world.SetPaused(false);
  world.SetFocus(true);
  EXPECT_THAT(Schedule(), IsEmpty());
  EXPECT_EQ(events.Named("app_launch").size(), 1u);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(NotificationsTest, ReplacesByKeyAndDropsTheBlankAndThePast) {
  // The later registration wins, so "twice" fires at 20:10 and not 20:05.
  Want("twice", 5min);
  Want("twice", 10min);
  Want("blank", 1min);
  // The blank body drops this one and also takes away the valid one just registered under the same
  // key.
  wanted.push_back({"blank", "blank", " ", 1min});
  // Half a second ahead is already too close and is treated as past.
  Want("past", 500ms);
  world.SetFocus(false);
  EXPECT_THAT(Schedule(), ElementsAre("15 20:10:00 twice", testing::_, "16 20:00:00 Tessary"));
  EXPECT_TRUE(log.Contains("past notification. Notification Key: past"));
}

TEST_F(NotificationsTest, ATapOnTheBannerRunsTheActionOnce) {
  LeaveUntilOneFires();
  Snapshot("notification_banner");
  Tap("Notification");
  EXPECT_TRUE(world.HasFocus());
  EXPECT_FALSE(api->GetLastRespondedNotification()->Expired);

  // Leaving and returning once more must not run the action again; it also marks the response as
  // expired.
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_THAT(action->Runs,
              ElementsAre(R"({"IntentType":"LoadAsyncGameNotificationAction","GameId":12})"));
  EXPECT_TRUE(api->GetLastRespondedNotification()->Expired);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(NotificationsTest, TheClickThatReturnsTheFocusIsATapOnlyOverTheBanner) {
  // The case away from the banner comes first, since Runs keeps its entries between rounds.
  // Returning focus removes the banner either way.
  for (const bool overBanner : {false, true}) {
    LeaveUntilOneFires();
    if (overBanner) Input::Current().Hover = Screen::Size() * Vec2(0.5f, 0.93f);
    world.SetFocus(true);
    EXPECT_EQ(action->Runs.size(), overBanner ? 1u : 0u);
    EXPECT_FALSE(Sees("Notification"));
  }
}

TEST_F(NotificationsTest, NotificationsOutliveTheProcessAndCanLaunchIt) {
  device->SetPermission(PermissionAnswer::Granted);
  Want("Robin has played", 1h);
  world.Quit();
  scope.reset();
  // Called with the container gone, so it has to work from what was stored. Nothing is due until
  // the clock jumps 90 minutes past a one-hour delay.
  EXPECT_FALSE(DesktopNotificationService::TapAtNextLaunch());
  backend.Time.Jump(90min);
  EXPECT_TRUE(DesktopNotificationService::TapAtNextLaunch());

  Launch();
  const NotificationData opened = api->GetLastRespondedNotification().value().Notification;
  EXPECT_EQ(controller->GetIntentData<AsyncGameNotificationIntentData>(opened)->GameId, 12);
  EXPECT_FALSE(controller->HasBeenConsumed(opened.Id));
  EXPECT_THAT(Schedule(), IsEmpty());

  // The tap belongs to one launch only; the next finds no response.
  Launch();
  EXPECT_FALSE(api->GetLastRespondedNotification());
}

TEST_F(NotificationsTest, TheStoreKeepsEveryFieldAndSkipsWhatIsNoRecord) {
  // The delay is in seconds: 90 takes 20:00:00 to 20:01:30. A second call with the same key is
  // refused and leaves the first title in place.
  EXPECT_TRUE(api->ScheduleNotification("key", "Title", "Body", 90, 2, "", false));
  EXPECT_FALSE(api->ScheduleNotification("key", "Again", "Body", 90, 2, "", false));
  const std::string text = ReadFileText(NotificationStore::File());
  EXPECT_THAT(
      text, testing::StartsWith(R"({"Key":"key","Id":"1","Title":"Title","Body":"Body","Badge":2,)"
                                R"("ScheduleTime":"2025-01-15T20:00:00+00:00",)"
                                R"("FireTime":"2025-01-15T20:01:30+00:00","IntentData":null,)"));

  // Adds a separator, text that is not a record and a blank tail; loading must skip these and
  // still return the good record.
  WriteFileAtomically(NotificationStore::File(),
                      text + "\n<-|-|-|->\nnot a record at all<-|-|-|-> ");
  EXPECT_EQ(NotificationStore::Load(), api->GetScheduledNotifications());

  backend.Time.Jump(2min);
  EXPECT_THAT(api->GetScheduledNotifications(), IsEmpty());
}

TEST_F(NotificationsTest, OneMeantForAfterTheCloseNeverFiresWhileTheAppRuns) {
  device->SetPermission(PermissionAnswer::Granted);
  api->ScheduleNotification("key", "Title", "Body", 25, 0, "", true);
  Advance(50s);
  EXPECT_THAT(device->ShownIds(), IsEmpty());
  // Due at first at 20:00:25, it has been moved on to 20:01:10, still ahead of the clock at
  // 20:00:50.
  EXPECT_THAT(Schedule(), ElementsAre("15 20:01:10 Title", "15 20:01:10 Title"));
}

// "Not now" puts the question off for a week, across restarts; the device's settings may bring
// it back at once.
TEST_F(NotificationsTest, ThePermissionIsAskedUntilItIsSettled) {
  // Runs one permission flow. With a button name the question must appear and is answered; with an
  // empty one nothing is tapped. Either way the flow must finish and the question be gone.
  const auto ask = [&](std::string_view button) {
    const Task<> flow = scope->Resolve<RequestPermissions>().TryRequestPermissions();
    if (!button.empty()) {
      WaitFor(button);
      Snapshot("notification_permission_" + Terms::Current().Language());
      Tap(button);
    }
    Await(flow);
    Advance(0.1s);
    EXPECT_FALSE(Sees("AllowNotifications"));
  };
  ask("");  // Left unanswered.
  ask("DenyNotifications");
  Launch();
  ask("");
  // Six days after the refusal the question stays away; one more day completes the week and it
  // returns.
  backend.Time.Jump(TimeSpan::FromDays(6));
  Launch();
  ask("");
  backend.Time.Jump(TimeSpan::FromDays(1));
  Terms::Current().SetLanguage("es");
  ask("NeverAskAgain");
  Launch();
  ask("");
  // A change in the device's settings overrides even "never ask again", and further down it brings
  // the question back with no time passed since the last refusal.
  device->SetPermission(PermissionAnswer::Denied);
  ask("DenyNotifications");
  device->SetPermission(PermissionAnswer::Denied);
  ask("AllowNotifications");
  ask("");

  std::vector<orbell::TrackText> answers;
  for (const auto& event : events.Named("gui_interaction"))
    answers.push_back(event.at("gui_value"));
  // Four buttons are tapped but seven answers are tracked, so reports do not match taps one to
  // one.
  EXPECT_THAT(answers, ElementsAre("denied", "denied", "denied", "denied_dont_ask_again",
                                   "denied_dont_ask_again", "denied", "authorized"));
  EXPECT_EQ(api->GetPermissionStatus(), PermissionStatus::Authorized);
}

}  // namespace
}  // namespace tessary::device
