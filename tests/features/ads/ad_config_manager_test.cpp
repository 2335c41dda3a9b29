// The framework's advert rules against the history of the last day.
#include <gtest/gtest.h>

#include "features/ads/system/ad_config_manager.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::ads {
namespace {

using Type = AdConfigManager::AdType;

// Time stands still until a test moves Now, so waits can be checked to the second. Timers are
// dropped: nothing here fires by itself.
struct Clock final : quenby::ITimeSystem {
  DateTimeOffset UTCTime() const override { return Now; }
  DateTime LocalTime() const override { return Now.UtcDateTime(); }
  TimeSpan TimeOffset() const override { return {}; }
  void SetTimeOffset(TimeSpan) override {}
  void ScheduleTimer(const Owner&, std::string, TimeSpan, bool, std::function<void()>) override {}
  void RemoveTimer(const Owner&, std::string_view) override {}

  DateTimeOffset Now = DateTime::Utc(2025, 3, 1, 12);
};

// Stored is open to the tests, which count the views in it and hand the same memory to a second
// manager.
struct Memory final : ILocalPersistence {
  Views Get(const std::string& name, Views fallback) override {
    return Stored.contains(name) ? Stored[name] : fallback;
  }
  void Put(const std::string& name, const Views& data) override { Stored[name] = data; }

  std::map<std::string, Views> Stored;
};

// Without a placement the rule counts the views of all placements together.
AdRule Rule(std::optional<std::string> placement, int maxPerDay, int pacing = -1) {
  return {.Placement = std::move(placement), .PacingInSeconds = pacing, .MaxPerDay = maxPerDay};
}

class AdConfigManagerTest : public testing::Test {
 protected:
  void Watch(const std::string& placement, int times = 1) {
    for (int i = 0; i < times; ++i) manager.DidShowRewardedVideo(placement);
  }
  bool Allowed(const std::string& placement) {
    return manager.CheckAdRules(placement, Type::RewardedVideo, rules);
  }

  Clock clock;
  Memory memory;
  // Declared after the clock and the memory, because it is built from them.
  AdConfigManager manager{clock, memory};
  AdRulesConfig rules;
};

TEST_F(AdConfigManagerTest, WithoutRulesEverythingIsAllowedAndNoWaitIsKnown) {
  Watch("a", 5);
  EXPECT_TRUE(Allowed("a"));
  EXPECT_TRUE(manager.CanShowBanner("a", rules));
  EXPECT_EQ(manager.GetSecondsToNextRewardedVideo("a", rules), -1);
}

TEST_F(AdConfigManagerTest, AGlobalCapCountsEveryPlacementAndExpiresAfterADay) {
  rules.RewardedVideos = {Rule(std::nullopt, 3), Rule("d", 10)};
  // One view at noon and two at 16:00 fill the global cap of 3, though "d" has none of its own 10.
  // The noon view leaves the count at the next noon, 20 hours after 16:00.
  Watch("a");
  clock.Now = clock.Now + TimeSpan::FromHours(4);
  Watch("b");
  Watch("c");
  EXPECT_FALSE(Allowed("d")) << "the global cap holds a placement of its own too";
  EXPECT_EQ(manager.GetSecondsToNextRewardedVideo("d", rules), 20 * 3600);

  // Now the first view is exactly 24 hours old and no longer counts, which leaves two of three.
  clock.Now = clock.Now + TimeSpan::FromHours(20);
  EXPECT_TRUE(Allowed("d"));
  Watch("d");
  EXPECT_EQ(memory.Stored.at(AdConfigManager::localCacheKey).at("RewardedVideo").size(), 3u)
      << "the expired view is pruned when the next is recorded";

  // A second manager knows the history only through the shared memory, where "b", "c" and "d" fill
  // the cap again, so both must refuse.
  AdConfigManager restarted(clock, memory);
  EXPECT_EQ(restarted.CheckAdRules("d", Type::RewardedVideo, rules), Allowed("d"));
}

TEST_F(AdConfigManagerTest, PacingInMinutesWinsAndADisabledPlacementIsTheOnlyOneBlocked) {
  // Both pacings are set: the 2 minutes make 120 seconds and beat the 30, so after 119 seconds one
  // is left, and at exactly 120 the video is allowed.
  rules.RewardedVideos = {{.Placement = "a", .PacingInSeconds = 30, .PacingInMinutes = 2},
                          {.Placement = "off", .Enabled = false}};
  Watch("a");
  clock.Now = clock.Now + TimeSpan::FromSeconds(119);
  EXPECT_FALSE(Allowed("a"));
  EXPECT_EQ(manager.GetSecondsToNextRewardedVideo("a", rules), 1);
  EXPECT_TRUE(Allowed("b"));
  EXPECT_FALSE(Allowed("off"));
  // No passing of time lifts a disabled rule, so the answer is -1 and not a number of seconds.
  EXPECT_EQ(manager.GetSecondsToNextRewardedVideo("off", rules), -1);
  clock.Now = clock.Now + TimeSpan::FromSeconds(1);
  EXPECT_TRUE(Allowed("a"));
}

}  // namespace
}  // namespace tessary::ads
