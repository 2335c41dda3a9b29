/*
 * Runs the time, localisation and tracking systems in virtual time and checks what they raise,
 * return or send. A test first sets what a system reads at its start, such as the clock or the
 * tracking config, then calls Start, resolves the system and moves time with the loop. Callbacks
 * append to one string and tracked events to `analytics.Sent`, so the expectations cover order as
 * well as content. Tests of plain values and of translations do without Start.
 */
#include "framework/quenby/support/quenby_test.h"
#include "framework/quenby/utilities/conversions.h"
#include "framework/quenby/utilities/trace.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;
using SystemsTest = QuenbyTest;

TEST_F(SystemsTest, ClockEventsAreRaisedWhenTheirFieldWrapsToo) {
  // Two seconds before midnight, so that the 3.5 seconds below cross 23:59:59, 00:00:00 and
  // 00:00:01. The middle one wraps all three fields and raises hour, minute and second in that
  // order: "s", "hms", "s".
  clock.Set(DateTime::Utc(2025, 1, 15, 23, 59, 58));
  Start();
  auto& time = scope->Resolve<ITimeSystem>();
  std::string ticks;
  time.OnHourPassed.Subscribe(owner, [&] { ticks += 'h'; });
  time.OnMinutePassed.Subscribe(owner, [&] { ticks += 'm'; });
  time.OnSecondPassed.Subscribe(owner, [&] { ticks += 's'; });

  loop.Advance(3.5s);
  EXPECT_EQ(ticks, "shmss");
  // The offset takes the time from 00:00:01 back to 23:00:01. The hour field differs, yet a step
  // backwards must raise nothing.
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
  // Same owner and same name, so this replaces the timer above and "old " is never written. The
  // callback schedules its own name again while it is firing, and that new timer must survive the
  // end of the old one.
  time.ScheduleTimer(owner, "Once", 1.5s, false, [&] {
    fired += "once ";
    time.ScheduleTimer(owner, "Once", 1s, false, [&] { fired += "again "; });
  });
  // Another owner may use the same name without replacing anything. The firing times are tick at
  // 1s, once at 1.5s, tick at 2s and again at 2.5s.
  time.ScheduleTimer(screen, "Once", 1s, true, [&] { fired += "tick "; });

  loop.Advance(2.2s);
  // Without this the repeating timer would go on ticking through the next three seconds.
  screen.EndLifetime();
  loop.Advance(3s);
  EXPECT_EQ(fired, "tick once tick again ");
}

TEST_F(SystemsTest, TheFrameLoopMaySleepTillTheNextSecondOrTheFirstTimer) {
  clock.Set(DateTime::Utc(2025, 1, 15, 12, 0, 0));
  Start();
  auto& time = scope->Resolve<ITimeSystem>();
  // How long the loop could sleep from now. A quarter past the second leaves 0.75s until the next
  // one, and the 0.3s timer then shortens the wait.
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
  // A parameter is filled wherever it occurs but listed once. One whose value is null stays in the
  // text as written.
  Terms::Current().Add("en", "left", "{count} for {name}, just {count}");
  const LocalisationSystem texts;
  const LocalisationKey key("left");
  EXPECT_EQ(texts.GetTranslation(key, {{"count", 5}, {"name", nullptr}}), "5 for {name}, just 5");
  EXPECT_THAT(texts.GetParameterNames(key), ElementsAre("count", "name"));
  // A name may not contain a line break, and it needs at least one character, so "{}}" holds a
  // parameter named "}".
  Terms::Current().Add("en", "lines", "{a}{b} {not\na name} {}} {c}");
  EXPECT_THAT(texts.GetParameterNames(LocalisationKey("lines")), ElementsAre("a", "b", "}", "c"));
  EXPECT_EQ(texts.GetTranslation(LocalisationKey("unknown")), std::nullopt);
}

TEST_F(SystemsTest, EventsCarryTheContextsInAFixedOrder) {
  // Set before Start. With 30 seconds between pings, the 61 seconds at the end give two, which
  // with the two tracked events makes four.
  analytics.Config.PingIntervalInSeconds = 30;
  Start();
  auto& tracking = scope->Resolve<ITrackingSystem>();
  GameContext played;
  played.room_id = "room-7";
  played.game_board_id = "b1";
  tracking.SetGameContext(played);
  const auto last = [&] {
    std::string text = analytics.Sent.back().Name;
    for (const auto& [key, value] : analytics.Sent.back().Variables)
      text += " " + key + "=" + value;
    return text;
  };
  // This id follows from room-7 and the user id 1234 of the recording integration.
  const std::string id = " game_id=da399655-33b4-0e92-a9da-e55fd23fa65c";
  const std::string game =
      " game_board_id=b1 game_is_friend=False game_is_recorded=False game_difficulty=0";

  // A standard event takes the game id and the room from the context but not the board fields,
  // which the custom event below does carry.
  tracking.GetStandardTrackingApi().TrackSocial({.social_type_tier1 = "invite"});
  EXPECT_EQ(last(),
            "social" + id + " room_id=room-7 social_type_tier1=invite social_is_successful=False");

  // The caller's room_id wins over the context's "room-7" but keeps the context's place in the
  // order. Variables the context doesn't have, such as n, come last.
  tracking.GetStandardTrackingApi().TrackCustomEvent(
      "own", orbell::TrackVars().Add("n", 1).Add("room_id", "x"));
  EXPECT_EQ(last(), "own" + id + " room_id=x" + game + " n=1");

  tracking.ClearGameContext();
  loop.Advance(61s, 0.5s);
  EXPECT_EQ(last(), "ping ping_interval=30");
  EXPECT_EQ(analytics.Sent.size(), 4u);

  const auto variables = tracking.GetUserContext().ToTrackVars().BackingMap();
  EXPECT_FALSE(variables.contains("xp"));
  // A text without a value keeps its key with nothing in it, while a number without one, like xp
  // above, has no key.
  EXPECT_EQ(variables.at("room_id"), std::nullopt);
}

// A handler that answers every key it is asked for with its own value, and counts the questions.
class CountingHandler final : public IUserContextHandler, public Owner {
 public:
  explicit CountingHandler(DynamicValue value) : _value(std::move(value)) {}
  DynamicValue GetTrackingVariable(const TrackingConfig&, UserContextKey key) override {
    ++Asked[key];
    return _value;
  }
  std::map<UserContextKey, int> Asked;

 private:
  DynamicValue _value;
};

TEST_F(SystemsTest, TheUserContextAsksTheLatestHandlerOfEachKeyOnce) {
  Start();
  auto& tracking = scope->Resolve<ITrackingSystem>();
  CountingHandler first(std::int64_t{1}), second(std::int64_t{-12}), place("Shop");
  tracking.RegisterUserContextHandler(UserContextKey::xp, first);
  // Takes xp over from `first`, which must then not be asked at all.
  tracking.RegisterUserContextHandler(UserContextKey::xp, second);
  tracking.RegisterUserContextHandler(UserContextKey::hints_balance, second);
  tracking.RegisterUserContextHandler(UserContextKey::progression, place);

  const UserContext context = tracking.GetUserContext();
  EXPECT_EQ(context.xp, -12);
  EXPECT_EQ(context.hints_balance, -12);
  EXPECT_EQ(context.progression, "Shop");
  EXPECT_THAT(first.Asked, testing::IsEmpty()) << "replaced";
  EXPECT_EQ(second.Asked, (std::map<UserContextKey, int>{{UserContextKey::hints_balance, 1},
                                                         {UserContextKey::xp, 1}}));
  for (const auto& key : {context.game_id, context.room_id, context.round_id, context.core_level,
                          context.game_mode_tier1, context.game_mode_tier2})
    EXPECT_EQ(key, std::nullopt) << "no game is set";

  // Numbers are written only when present, as decimal text; texts are always there.
  const auto pairs = context.ToTrackVars().BackingMap();
  EXPECT_EQ(pairs.at("xp"), "-12");
  EXPECT_EQ(pairs.at("progression"), "Shop");
  EXPECT_FALSE(pairs.contains("skill"));
  EXPECT_EQ(pairs.at("happening_edition"), std::nullopt);
  std::vector<std::string> keys;
  for (const auto& [key, text] : pairs) keys.push_back(key);
  // The order doesn't depend on registration: xp was registered first and comes last,
  // hints_balance was registered third and comes first.
  EXPECT_THAT(keys, ElementsAre("hints_balance", "location", "game_id", "game_mode_tier1",
                                "game_mode_tier2", "core_level", "room_id", "round_id",
                                "global_happening_type", "global_happening_edition",
                                "global_happening_start_ts", "happening_type_tier1",
                                "happening_type_tier2", "happening_edition", "happening_start_ts",
                                "happening_tier1_id", "happening_tier2_id", "progression", "xp"));
}

TEST_F(SystemsTest, AGameContextKeepsOneGameIdForItsWholeLife) {
  GameContext given("fixed-id");
  // An id given at construction takes precedence over one derived from the room.
  given.room_id = "room-7";
  EXPECT_EQ(given.GetGameId(1234), "fixed-id");
  // With neither an id nor a room, the first call makes a random id and later calls return it,
  // even for another user.
  GameContext random;
  const std::string id = random.GetGameId(1234);
  EXPECT_EQ(random.GetGameId(99), id);
  EXPECT_NE(GameContext().GetGameId(1234), id);
  GameContext room;
  room.room_id = "room-7";
  EXPECT_EQ(room.GetGameId(1234), "da399655-33b4-0e92-a9da-e55fd23fa65c");
  EXPECT_EQ(GameContext::GenerateGuidFromStrings("room-7", "1234").ToString(),
            "da399655-33b4-0e92-a9da-e55fd23fa65c");
  GameContext other;
  other.room_id = "room-7";
  EXPECT_NE(other.GetGameId(1235), room.GetGameId(1234)) << "another player in the same room";
}

TEST_F(SystemsTest, WithTrackingOffOnlyCustomEventsAreSent) {
  // The flag holds back the standard event, and nothing else is sent in two minutes of frames, but
  // a custom event still gets through.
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
  // Parsing is case-sensitive, and a name that doesn't match gives the fallback.
  EXPECT_EQ(EnumUtils::Parse("Skill", UserContextKey::xp), UserContextKey::xp);
  EXPECT_EQ(HexColor("47D6CE").Apply(nullptr), Trace::Value("null"));

  const auto bridged = PromiseUtils::ToAsyncTask(Task<int>::Resolved(7));
  // The source task is already resolved, yet the bridged one is still pending until it is awaited.
  EXPECT_TRUE(bridged.IsPending());
  EXPECT_EQ(Await(bridged), 7);
}

}  // namespace
}  // namespace tessary::quenby
