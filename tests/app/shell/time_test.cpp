#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/widgets/canvas_safe_area.h"
#include "app/shell/widgets/label_timer.h"
#include "backend/services/settings/common_methods.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/text/text.h"

namespace tessary {
namespace {

using ServerTimeTest = WorldTest;

TEST_F(ServerTimeTest, FollowsTheStampOfTheSettingsAndTheirAge) {
  ShellRig shell;
  shell.Start();
  TimeUtility::HoursOffset = 2;
  const ScopeExit reset([] { TimeUtility::HoursOffset = 0; });
  EXPECT_EQ(TimeUtility::GetCurrentServerTime(), Clock::UtcNow());

  shell.Backend.Settle();
  auto& settings = shell.Get<vantor::ICommonMethods>();
  settings.SettingsData().UpdateData([](auto& data) { data.Timestamp = 1'700'000'000'000; });
  shell.Backend.Time.Jump(90s);
  EXPECT_EQ(TimeUtility::GetCurrentServerTime().ToString(), "11/15/2023 00:14:50");
}

class TimerTest : public WorldTest {
 protected:
  VirtualClock clock;
};

TEST_F(TimerTest, RunsOutOnlyAtZeroHoweverOftenItIsStoppedAndStarted) {
  Timer timer;
  int ticks = 0, ends = 0;
  timer.Tick.Subscribe(owner, [&] { ++ticks; });
  timer.OutOfTime.Subscribe(owner, [&] { ++ends; });
  timer.Setup(Clock::UtcNow() + 10s);
  timer.StartTimer();
  timer.StopTimer();
  loop.Advance(2s);
  EXPECT_EQ(ends, 0);

  timer.StartTimer();
  timer.StartTimer();
  ticks = 0;
  loop.Advance(3500ms);
  EXPECT_EQ(ticks, 3);
  loop.Advance(10s);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, ALabelShowsTheTwoLargestUnits) {
  const struct {
    TimeSpan Time;
    const char *Spelt, *Digits;
  } cases[] = {
      {51h, "2d 3h", "02:03"},       {24h + 5min, "1d 5m", "01:05"}, {2h + 7s, "2h 7s", "02:07"},
      {2h + 5min, "2h 5m", "02:05"}, {185s, "3m 5s", "03:05"},       {3min, "3m", "03:00"},
      {45s, "45s", "00:45"},         {24h, "1d 0m", "01:00"},        {400ms, "", ""}};
  for (const auto& [time, spelt, digits] : cases) {
    EXPECT_EQ(LabelTimer::FormatTime(time, LabelTimer::Format::Hsm), spelt);
    EXPECT_EQ(LabelTimer::FormatTime(time, LabelTimer::Format::DoubleDigit), digits);
  }
}

TEST_F(TimerTest, ALabelPausesWithoutTheFocusAndSaysWhenItHasEnded) {
  auto& label = SceneObject::Create("Label").AddComponent<Text>();
  auto& timer = label.Object().AddComponent<LabelTimer>();
  timer.Initialize(Clock::UtcNow() + 65s, LabelTimer::Format::DoubleDigit);
  timer.StartTimer();
  world.SetFocus(false);
  loop.Advance(70s);
  EXPECT_EQ(label.GetText(), "01:05");
  world.SetFocus(true);
  EXPECT_EQ(label.GetText(), "Ended");
}

using SafeAreaTest = EngineTest;

TEST_F(SafeAreaTest, LeavesRoomForTheBannerOnlyWhileOneShows) {
  struct Rules final : IBannerRules {
    bool CanShowCoreBanner() const override { return true; }
    float ShownBannerHeight() const override { return Height; }
    float Height = 0;
  };
  assets.Types().Add<CanvasSafeArea>();
  SceneObject& content = Build(R"(<CanvasSafeArea MinBottomSpace="20"/>)", &RootCanvas());
  Advance(0.1s);
  EXPECT_FLOAT_EQ(content.GetTransform().OffsetMin().y, 20);

  ContainerBuilder builder;
  builder.Register<Rules>().As<IBannerRules>();
  const auto scope = builder.Build();
  auto& area = *content.GetComponent<CanvasSafeArea>();
  scope->Inject(area);
  // A banner that may show but does not leaves no strip.
  EXPECT_FLOAT_EQ(content.GetTransform().OffsetMin().y, 20);

  // 75 pixels of a 1080-pixel window are 150 units of the canvas's 2160.
  auto& rules = scope->Resolve<Rules>();
  rules.Height = 75;
  rules.BannerChanged.Raise();
  EXPECT_FLOAT_EQ(content.GetTransform().OffsetMin().y, 150);
  rules.Height = 0;
  rules.BannerChanged.Raise();
  EXPECT_FLOAT_EQ(content.GetTransform().OffsetMin().y, 20);
}

}  // namespace
}  // namespace tessary
