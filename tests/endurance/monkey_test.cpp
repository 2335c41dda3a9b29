// A careless player from the first start on. The game must neither crash nor log an error, and
// must never leave the player on a screen with nothing to tap. TESSARY_LONG=1 runs the long form.
#include <fmt/format.h>

#include <cstdlib>

#include "endurance/expected_errors.h"
#include "endurance/restless_player.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

constexpr int kSeeds = 4;
constexpr int kShortEvents = 1'500;
constexpr int kLongEvents = 50'000;
constexpr int kEventsBetweenChecks = 50;
// Long enough for any flight, transition or bot turn to end and leave something to tap.
constexpr Seconds kWayOnLimit = 60s;

int EventsPerSeed() { return std::getenv("TESSARY_LONG") ? kLongEvents : kShortEvents; }

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  MonkeyTest() {
    flags.Seed = GetParam();
    leavesSplash = true;
  }

  void ExpectAWayOn(int event) {
    if (RunUntil([this] { return HasAWayOn(); }, kWayOnLimit)) return;
    ADD_FAILURE() << "nothing to tap after event " << event << "; see "
                  << Snapshot(fmt::format("monkey_{}_{}", GetParam(), event));
  }
};

TEST_P(MonkeyTest, NeitherCrashesNorLogsAnErrorNorLeavesThePlayerStuck) {
  Launch();
  RestlessPlayer player(*this, GetParam());
  const int events = EventsPerSeed();
  for (int event = 1; event <= events && !HasFailure(); ++event) {
    player.Fidget();
    if (event % kEventsBetweenChecks == 0) ExpectAWayOn(event);
  }
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, kSeeds + 1));

}  // namespace
}  // namespace tessary
