// The server's happenings as the game lists them: by default every kind comes round within a new
// player's first three days and never all at once; the profile "events" runs them all now.
#include <set>

#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/support/backend_rig.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

using vantor::Happenings;

class HappeningsScheduleTest : public LoopTest {
 protected:
  Happenings List(const std::string& profile, TimeSpan window) {
    rig.emplace(profile);
    rig->Config.AdditionalMethods = {vantor::ModuleOf<vantor::HappeningsMethods>()};
    rig->StartLoggedIn();
    return Await(rig->Module<vantor::HappeningsMethods>().RequestListHappenings(Clock::UtcNow(),
                                                                                window, true));
  }
  static std::set<std::string> RunningAt(const Happenings& happenings, DateTime time) {
    std::set<std::string> types;
    for (const auto& happening : happenings) {
      if (happening.StartTimeUtc <= time && time < happening.EndTimeUtc)
        types.insert(happening.Type);
    }
    return types;
  }
  static std::set<std::string> Kinds(const Happenings& happenings) {
    std::set<std::string> types;
    for (const auto& happening : happenings) types.insert(happening.Type);
    return types;
  }

  std::optional<BackendRig> rig;
};

TEST_F(HappeningsScheduleTest, EveryKindComesRoundInThreeDaysButNeverAllAtOnce) {
  const Happenings listed = List("", TimeSpan::FromDays(4));
  const DateTime start = Clock::UtcNow();
  const std::set<std::string> kinds = Kinds(listed);
  EXPECT_TRUE(kinds.contains("SpinnerEvent"));
  EXPECT_TRUE(kinds.contains("OfferLadder"));
  EXPECT_GE(kinds.size(), 6u);

  std::set<std::string> seen;
  for (int hour = 0; hour < 72; ++hour) {
    const auto running = RunningAt(listed, start + TimeSpan::FromHours(hour + 0.5));
    EXPECT_LT(running.size(), kinds.size()) << "hour " << hour;
    seen.insert(running.begin(), running.end());
  }
  EXPECT_EQ(seen, kinds);
  // Each instance has an id of its own, and none lies within another.
  for (const auto& a : listed) {
    for (const auto& b : listed) {
      if (&a != &b) EXPECT_EQ(b.Id.find(a.Id), std::string::npos) << a.Id << " in " << b.Id;
    }
  }
}

TEST_F(HappeningsScheduleTest, TheEventsProfileRunsEveryKindNow) {
  const Happenings listed = List("events", TimeSpan::FromDays(1));
  EXPECT_EQ(RunningAt(listed, Clock::UtcNow() + TimeSpan::FromMinutes(1)), Kinds(listed));
  EXPECT_GE(Kinds(listed).size(), 6u);
}

}  // namespace
}  // namespace tessary
