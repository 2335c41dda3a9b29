#include "framework/quenby/support/quenby_test.h"
#include "framework/quenby/utilities/conversions.h"
#include "framework/quenby/utilities/trace.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;
using SystemsTest = QuenbyTest;

TEST_F(SystemsTest, ClockEventsAreRaisedWhenTheirFieldWrapsToo) {
  clock.Set(DateTime::Utc(2025, 1, 15, 23, 59, 58));
  Start();
  auto& time = scope->Resolve<ITimeSystem>();
  std::string ticks;
  time.OnHourPassed.Subscribe(owner, [&] { ticks += 'h'; });
  time.OnMinutePassed.Subscribe(owner, [&] { ticks += 'm'; });
  time.OnSecondPassed.Subscribe(owner, [&] { ticks += 's'; });

  loop.Advance(3.5s);
  EXPECT_EQ(ticks, "shmss");
  time.SetTimeOffset(-1h);
  loop.RunFrame();
  EXPECT_EQ(ticks, "shmss");
}

TEST_F(SystemsTest, TimersReplaceByNameRepeatAndEndWithTheirOwner) {
  Start();
  auto& time = scope->Resolve<ITimeSystem>();
  std::string fired;
  Owner screen;
  time.ScheduleTimer(owner, "Once", 1s, false, [&] { fired += "old "; });
  time.ScheduleTimer(owner, "Once", 1.5s, false, [&] {
    fired += "once ";
    time.ScheduleTimer(owner, "Once", 1s, false, [&] { fired += "again "; });
  });
  time.ScheduleTimer(screen, "Once", 1s, true, [&] { fired += "tick "; });

  loop.Advance(2.2s);
  screen.EndLifetime();
  loop.Advance(3s);
  EXPECT_EQ(fired, "tick once tick again ");
}

TEST_F(SystemsTest, TheFrameLoopMaySleepTillTheNextSecondOrTheFirstTimer) {
  clock.Set(DateTime::Utc(2025, 1, 15, 12, 0, 0));
  Start();
  auto& time = scope->Resolve<ITimeSystem>();
  const auto left = [this] { return loop.NextFrameDue() - loop.RealTime(); };
  loop.Advance(0.25s);
  EXPECT_GT(left(), 0.5s);
  EXPECT_LE(left(), 0.75s + 1ms);
  time.ScheduleTimer(owner, "Soon", 0.3s, false, [] {});
  loop.RunFrame();
  EXPECT_GT(left(), 0.2s);
  EXPECT_LE(left(), 0.3s);
}

TEST_F(SystemsTest, TranslationsFillNamedParameters) {
  Terms::Current().Add("en", "left", "{count} for {name}, just {count}");
  const LocalisationSystem texts;
  const LocalisationKey key("left");
  EXPECT_EQ(texts.GetTranslation(key, {{"count", 5}, {"name", nullptr}}), "5 for {name}, just 5");
  EXPECT_THAT(texts.GetParameterNames(key), ElementsAre("count", "name"));
  Terms::Current().Add("en", "lines", "{a}{b} {not\na name} {}} {c}");
  EXPECT_THAT(texts.GetParameterNames(LocalisationKey("lines")), ElementsAre("a", "b", "}", "c"));
  EXPECT_EQ(texts.GetTranslation(LocalisationKey("unknown")), std::nullopt);
}

TEST_F(SystemsTest, EventsCarryTheContextsInAFixedOrder) {
  analytics.Config.PingIntervalInSeconds = 30;
  Start();
  auto& tracking = scope->Resolve<ITrackingSystem>();
  tracking.SetGameContext({.room_id = "room-7", .game_board_id = "b1"});
  const auto last = [&] {
    std::string text = analytics.Sent.back().Name;
    for (const auto& [key, value] : analytics.Sent.back().Variables)
      text += " " + key + "=" + value;
    return text;
  };
  const std::string id = " game_id=da399655-33b4-0e92-a9da-e55fd23fa65c";
  const std::string game =
      " game_board_id=b1 game_is_friend=False game_is_recorded=False game_difficulty=0";

  tracking.GetStandardTrackingApi().TrackSocial({.social_type_tier1 = "invite"});
  EXPECT_EQ(last(),
            "social" + id + " room_id=room-7 social_type_tier1=invite social_is_successful=False");

  tracking.GetStandardTrackingApi().TrackCustomEvent(
      "own", orbell::TrackVars().Add("n", 1).Add("room_id", "x"));
  EXPECT_EQ(last(), "own" + id + " room_id=x" + game + " n=1");

  tracking.ClearGameContext();
  loop.Advance(61s, 0.5s);
  EXPECT_EQ(last(), "ping ping_interval=30");
  EXPECT_EQ(analytics.Sent.size(), 4u);

  const auto variables = tracking.GetUserContext().ToTrackVars().BackingMap();
  EXPECT_FALSE(variables.contains("xp"));
  EXPECT_EQ(variables.at("room_id"), std::nullopt);
}

TEST_F(SystemsTest, WithTrackingOffOnlyCustomEventsAreSent) {
  analytics.Config.Enabled = false;
  Start();
  auto& api = scope->Resolve<ITrackingSystem>().GetStandardTrackingApi();
  api.TrackGameContinued();
  api.TrackCustomEvent("own");
  loop.Advance(2min, 1s);
  ASSERT_EQ(analytics.Sent.size(), 1u);
  EXPECT_EQ(analytics.Sent[0].Name, "own");
}

TEST_F(SystemsTest, SmallUtilities) {
  EXPECT_EQ(EnumUtils::Parse("skill", UserContextKey::xp), UserContextKey::skill);
  EXPECT_EQ(EnumUtils::Parse("Skill", UserContextKey::xp), UserContextKey::xp);
  EXPECT_EQ(HexColor("47D6CE").Apply(nullptr), Trace::Value("null"));

  const auto bridged = PromiseUtils::ToAsyncTask(Task<int>::Resolved(7));
  EXPECT_TRUE(bridged.IsPending());
  EXPECT_EQ(Await(bridged), 7);
}

}  // namespace
}  // namespace tessary::quenby
